#pragma once

#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>

namespace game {

class Debuff;

// A zombie as the squad's shots and debuffs see it: what a bullet's hit, slow and burn
// and a debuff's ticks do to it. The zombies implement it, so the squad's weapons know
// nothing else of them. Found on a struck object with GetComponentInParent<ShotTarget>().
class ShotTarget {
public:
	virtual ~ShotTarget() = default;

	// Damage; nothing once dead.
	virtual void Hit(int64_t dame, bool isCritical) = 0;
	virtual void Slowdown(float percent) = 0;
	// The holder keeps the debuff until it removes itself.
	virtual void ApplyDebuff(std::shared_ptr<Debuff> debuff) = 0;
	virtual void RemoveDebuff(const Debuff *debuff) = 0;
	virtual void SetActiveVFXBuffDebuff(BuffDebuffType buffDebuffType, bool active) = 0;
};

} // namespace game
