#pragma once

#include "engine/physics/Collider2D.h"

#include <array>

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

// A capsule (characters, zombies, bosses): two round ends whose diameter is the smaller
// side, joined by straight sides, taken by the physics world as one convex outline. A
// capsule whose long side is hardly longer than its short side is a single disc, one
// thinner than 2 cm a box.
class CapsuleCollider2D final : public Collider2D {
public:
	explicit CapsuleCollider2D(Vec2 size = {0.5f, 1.f}, CapsuleDirection direction = CapsuleDirection::Vertical,
		Vec2 offset = {});

	Vec2 Size() const { return size; }
	void SetSize(Vec2 s);
	CapsuleDirection Direction() const { return direction; }
	void SetDirection(CapsuleDirection d);

	// The corners of the one convex outline a capsule longer than wide takes in the
	// physics world: its straight sides, and each round end as three edges.
	static constexpr int kOutlineCorners = 8;
	static std::array<Vec2, kOutlineCorners> Outline(Vec2 size, CapsuleDirection direction, Vec2 offset);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	// Below this, round ends would put corners too close for the physics world.
	static constexpr float kThinnest = 0.02f;

	Vec2 size;
	CapsuleDirection direction;
};

} // namespace engine
