#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

// A capsule (characters, zombies, bosses): a box between two end discs whose diameter
// is the smaller side. A capsule whose long side is not longer than its short side is
// a single disc.
class CapsuleCollider2D final : public Collider2D {
public:
	explicit CapsuleCollider2D(Vec2 size = {0.5f, 1.f}, CapsuleDirection direction = CapsuleDirection::Vertical,
		Vec2 offset = {});

	Vec2 Size() const { return size; }
	void SetSize(Vec2 s);
	CapsuleDirection Direction() const { return direction; }
	void SetDirection(CapsuleDirection d);

protected:
	void DescribeShapes(std::vector<ColliderShape> &out) const override;

private:
	Vec2 size;
	CapsuleDirection direction;
};

} // namespace engine
