#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// A convex polygon collider of 3 to 8 corners around its offset. The outline is
// checked when the fixtures are built: too many corners, a concave or degenerate
// outline is logged and gives no fixture.
class PolygonCollider2D final : public Collider2D {
public:
	explicit PolygonCollider2D(std::vector<Vec2> points = {}, Vec2 offset = {});

	const std::vector<Vec2> &Points() const { return points; }
	// A list with a non-finite point is refused whole.
	void SetPoints(std::vector<Vec2> p);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	std::vector<Vec2> points;
};

} // namespace engine
