#include "game/enemies/BossCharge.h"

#include "engine/core/MathUtil.h"

#include <cmath>

namespace game {

std::string_view BossCharge::NextAttack(float draw)
{
	return draw <= kChargeChance ? kCharge : kSwipe;
}

bool BossCharge::InReach(std::string_view nextAttack, engine::Vec2 offset, float chargeReach, float meleeReach)
{
	const float distance = std::hypot(offset.x, offset.y);
	if(nextAttack == kCharge)
		return distance <= chargeReach;
	return distance <= meleeReach && std::fabs(offset.y) <= kMaxHeightDifference;
}

engine::Vec2 BossCharge::Direction(std::optional<engine::Vec2> offsetToTarget, float skeletonScaleX)
{
	const engine::Vec2 facing{skeletonScaleX < 0.f ? -1.f : 1.f, 0.f};
	if(!offsetToTarget)
		return facing;
	// A boss standing on its target has no direction to it: NaN must never reach the body.
	return engine::SafeNormalize(*offsetToTarget, facing, kMinDirectionLength);
}

} // namespace game
