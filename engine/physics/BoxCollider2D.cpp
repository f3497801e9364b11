/*
 * Keeps a box's size and edge radius within valid ranges and describes them as one Box shape,
 * asking for a fixture rebuild after each change.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 s, Vec2 offset)
	: Collider2D(offset), size(SafeExtent(s.x), SafeExtent(s.y))
{
}

void BoxCollider2D::SetSize(Vec2 s)
{
	size = {SafeExtent(s.x), SafeExtent(s.y)};
	ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r)
{
	edgeRadius = std::isfinite(r) && r > 0.f ? r : 0.f;
	ShapeChanged();
}

void BoxCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	ColliderShape &s = out.emplace_back();
	s.kind = ColliderShape::Kind::Box;
	s.centre = Offset();
	// Half extents: a 2 by 1 box gives 1 by 0.5.
	s.halfSize = size * 0.5f;
	s.radius = edgeRadius;
}

} // namespace engine
