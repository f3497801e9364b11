#include "engine/physics/EdgeCollider2D.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D(std::vector<Vec2> p, Vec2 offset) : Collider2D(offset)
{
	AcceptPoints(points, std::move(p), "edge point");
}

void EdgeCollider2D::SetPoints(const std::vector<Vec2> &p)
{
	if(CopyPoints(points, p, "edge point"))
		ShapeChanged();
}

void EdgeCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	// A short segment is skipped by keeping its start for the next one, so a run of
	// close points leaves no gap. The length is checked again after scaling.
	if(points.empty())
		return;
	Vec2 start = points.front() + Offset();
	for(size_t i = 1; i < points.size(); ++i)
	{
		const Vec2 end = points[i] + Offset();
		if((end - start).LengthSquared() < kMinSegment * kMinSegment)
			continue;
		ColliderShape &s = out.emplace_back();
		s.kind = ColliderShape::Kind::Edge;
		s.count = 2;
		s.points[0] = start;
		s.points[1] = end;
		start = end;
	}
}

} // namespace engine
