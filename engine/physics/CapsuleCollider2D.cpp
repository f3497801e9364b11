#include "engine/physics/CapsuleCollider2D.h"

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

void CapsuleCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	const bool vertical = direction == CapsuleDirection::Vertical;
	const float across = vertical ? size.x : size.y;
	const float along = vertical ? size.y : size.x;
	const float radius = across * 0.5f;
	const float straight = along - across;
	const Vec2 axis = vertical ? Vec2(0.f, 1.f) : Vec2(1.f, 0.f);
	if(straight <= kMinExtent)
	{
		ColliderShape &disc = out.emplace_back();
		disc.kind = ColliderShape::Kind::Circle;
		disc.centre = Offset();
		disc.radius = radius;
		return;
	}
	ColliderShape &box = out.emplace_back();
	box.kind = ColliderShape::Kind::Box;
	box.centre = Offset();
	box.halfSize = vertical ? Vec2(radius, straight * 0.5f) : Vec2(straight * 0.5f, radius);
	for(float side : {-1.f, 1.f})
	{
		ColliderShape &end = out.emplace_back();
		end.kind = ColliderShape::Kind::Circle;
		end.centre = Offset() + axis * (side * straight * 0.5f);
		end.radius = radius;
	}
}

} // namespace engine
