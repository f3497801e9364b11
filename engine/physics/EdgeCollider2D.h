#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open line of segments through its points (lightning chains, thin walls), each a
// two-sided segment of its own. Segments shorter than kMinSegment are skipped, so
// points that coincide are harmless; fewer than two usable points give no fixture.
class EdgeCollider2D final : public Collider2D {
public:
	static constexpr float kMinSegment = 0.01f;

	explicit EdgeCollider2D(std::vector<Vec2> points = {}, Vec2 offset = {});

	const std::vector<Vec2> &Points() const { return points; }
	// A list with a non-finite point is refused whole. Copied into the collider's own
	// storage, so a chain that follows its targets each frame does not allocate.
	void SetPoints(const std::vector<Vec2> &p);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	std::vector<Vec2> points;
};

} // namespace engine
