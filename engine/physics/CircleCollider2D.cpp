/*
 * Holds a disc's radius, raised to at least kMinExtent, and describes it as one Circle shape;
 * SetRadius has the fixtures rebuilt through ShapeChanged.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float r, Vec2 offset)
	: Collider2D(offset), radius(SafeExtent(r))
{
}

void CircleCollider2D::SetRadius(float r)
{
	radius = SafeExtent(r);
	ShapeChanged();
}

void CircleCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	ColliderShape &s = out.emplace_back();
	s.kind = ColliderShape::Kind::Circle;
	s.centre = Offset();
	s.radius = radius;
}

} // namespace engine
