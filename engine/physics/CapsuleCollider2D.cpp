#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

namespace engine {

CapsuleCollider2D::CapsuleCollider2D(Vec2 s, CapsuleDirection d, Vec2 offset)
	: Collider2D(offset), size(SafeExtent(s.x), SafeExtent(s.y)), direction(d)
{
}

void CapsuleCollider2D::SetSize(Vec2 s)
{
	size = {SafeExtent(s.x), SafeExtent(s.y)};
	ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection d)
{
	direction = d;
	ShapeChanged();
}

std::array<Vec2, CapsuleCollider2D::kOutlineCorners> CapsuleCollider2D::Outline(Vec2 size, CapsuleDirection direction,
	Vec2 offset)
{
	const bool vertical = direction == CapsuleDirection::Vertical;
	const float across = vertical ? size.x : size.y;
	const float along = vertical ? size.y : size.x;
	const float radius = across * 0.5f;
	const float half = std::max(along - across, 0.f) * 0.5f;
	// Each round end is four corners: where the straight sides end, and two at 57 degrees
	// from them pushed out to 1.087 radii, so that the corners stand as far outside the
	// round end as the edges between them fall inside it (9 % of the radius at most).
	const float c = 0.592f * radius;
	const float s = 0.912f * radius;
	const std::array<Vec2, kOutlineCorners> upright{
		Vec2{radius, -half}, Vec2{radius, half}, Vec2{c, half + s}, Vec2{-c, half + s},
		Vec2{-radius, half}, Vec2{-radius, -half}, Vec2{-c, -half - s}, Vec2{c, -half - s}};
	std::array<Vec2, kOutlineCorners> corners;
	for(size_t i = 0; i < corners.size(); ++i)
		corners[i] = offset + (vertical ? upright[i] : Vec2{upright[i].y, -upright[i].x});
	return corners;
}

void CapsuleCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	const bool vertical = direction == CapsuleDirection::Vertical;
	const float across = vertical ? size.x : size.y;
	const float along = vertical ? size.y : size.x;
	if(along - across <= kThinnest)
	{
		ColliderShape &disc = out.emplace_back();
		disc.kind = ColliderShape::Kind::Circle;
		disc.centre = Offset();
		disc.radius = across * 0.5f;
		return;
	}
	if(across < kThinnest)
	{
		// Too thin for round ends whose corners stay apart: a stick.
		ColliderShape &stick = out.emplace_back();
		stick.kind = ColliderShape::Kind::Box;
		stick.centre = Offset();
		stick.halfSize = size * 0.5f;
		return;
	}
	// One outline rather than a box between two discs: in a packed crowd two capsules
	// side by side then make one contact instead of up to nine.
	ColliderShape &outline = out.emplace_back();
	outline.kind = ColliderShape::Kind::Polygon;
	const auto corners = Outline(size, direction, Offset());
	std::copy(corners.begin(), corners.end(), outline.points.begin());
	outline.count = kOutlineCorners;
}

} // namespace engine
