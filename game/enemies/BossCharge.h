#pragma once

#include "engine/core/Vec.h"

#include <optional>
#include <string_view>

namespace game {

// The rules of the charging boss's two attacks, apart from its object: which attack
// comes next, when the target is in reach of it, and which way the charge pushes.
// Plain functions; the boss holds the state.
class BossCharge {
public:
	static constexpr std::string_view kCharge = "attack";
	static constexpr std::string_view kSwipe = "attack2";
	static constexpr float kChargeChance = 0.2f;
	static constexpr float kImpulse = 20.f;
	// Shorter offsets have no usable direction; the charge then goes along the facing.
	static constexpr float kMinDirectionLength = 1e-4f;
	static constexpr float kMaxHeightDifference = 1.f;

	// The charge when the draw in [0, 1] is at most the charge chance, else the swipe.
	static std::string_view NextAttack(float draw);
	// offset = target - boss. The charge reaches chargeReach in any direction; the swipe
	// needs meleeReach and at most one unit of height difference.
	static bool InReach(std::string_view nextAttack, engine::Vec2 offset, float chargeReach, float meleeReach);
	// A unit vector: toward the target when there is one at a usable distance, else
	// (+-1, 0) along the facing (left when the skeleton's x scale is negative).
	static engine::Vec2 Direction(std::optional<engine::Vec2> offsetToTarget, float skeletonScaleX);
};

} // namespace game
