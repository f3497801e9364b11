/*
 * Keeps a polygon's corner list and hands it out as one polygon shape, each corner shifted by the
 * offset.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> p, Vec2 offset) : Collider2D(offset)
{
	AcceptPoints(points, std::move(p), "polygon point");
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> p)
{
	if(AcceptPoints(points, std::move(p), "polygon point"))
		ShapeChanged();
}

void PolygonCollider2D::DescribeShapes(std::vector<ColliderShape> &out) const
{
	// The default empty list ends here too: it is reported and adds no shape.
	if(points.size() < 3 || points.size() > 8)
	{
		ReportBadShape("a polygon needs 3 to 8 points");
		return;
	}
	ColliderShape &s = out.emplace_back();
	s.kind = ColliderShape::Kind::Polygon;
	s.count = static_cast<int>(points.size());
	for(size_t i = 0; i < points.size(); ++i)
		s.points[i] = points[i] + Offset();
}

} // namespace engine
