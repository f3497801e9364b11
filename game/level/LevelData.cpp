#include "game/level/LevelData.h"

#include <algorithm>

namespace game {

namespace {

float Cross(engine::Vec2 o, engine::Vec2 a, engine::Vec2 b)
{
	return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The projection of the polygon on an axis.
void Project(const std::vector<engine::Vec2> &points, engine::Vec2 axis, float &lo, float &hi)
{
	lo = hi = points[0].x * axis.x + points[0].y * axis.y;
	for(const engine::Vec2 &p : points)
	{
		const float d = p.x * axis.x + p.y * axis.y;
		lo = std::min(lo, d);
		hi = std::max(hi, d);
	}
}

} // namespace

engine::Rect MapShape::Bounds() const
{
	if(!IsPolygon())
		return rect;
	engine::Rect bounds{points[0], points[0]};
	for(const engine::Vec2 &p : points)
	{
		bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
		bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
	}
	return bounds;
}

bool MapShape::Contains(engine::Vec2 p) const
{
	if(!IsPolygon())
		return rect.Contains(p);
	// Inside a convex outline the point lies on one side of every edge, whichever the winding.
	bool left = false;
	bool right = false;
	for(size_t i = 0; i < points.size(); ++i)
	{
		const float side = Cross(points[i], points[(i + 1) % points.size()], p);
		left |= side > 0.f;
		right |= side < 0.f;
	}
	return !(left && right);
}

bool MapShape::Overlaps(const engine::Rect &area) const
{
	const engine::Rect bounds = Bounds();
	if(!(bounds.min.x < area.max.x && area.min.x < bounds.max.x && bounds.min.y < area.max.y && area.min.y < bounds.max.y))
		return false;
	if(!IsPolygon())
		return true;
	// Separating axes: the rectangle's two were tested by the bounds, the polygon's edge normals remain.
	const std::vector<engine::Vec2> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
	for(size_t i = 0; i < points.size(); ++i)
	{
		const engine::Vec2 a = points[i];
		const engine::Vec2 b = points[(i + 1) % points.size()];
		const engine::Vec2 axis{a.y - b.y, b.x - a.x};
		float polyLo = 0.f, polyHi = 0.f, rectLo = 0.f, rectHi = 0.f;
		Project(points, axis, polyLo, polyHi);
		Project(corners, axis, rectLo, rectHi);
		if(polyHi <= rectLo || rectHi <= polyLo)
			return false;
	}
	return true;
}

} // namespace game
