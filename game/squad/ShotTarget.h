#pragma once

#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace game {

class Debuff;

// A zombie as the squad's shots and debuffs see it: what a bullet's hit, slow and burn
// and a debuff's ticks do to it. The zombies implement it, so the squad's weapons know
// nothing else of them. Found on a struck object with GetComponentInParent<ShotTarget>().
class ShotTarget {
public:
	virtual ~ShotTarget() = default;

	// The zombie a collider belongs to ("Enemy" tagged, the zombie on it or a parent), or null.
	static ShotTarget *Of(const engine::Collider2D *collider);

	// The zombie's object (its handle tells whether the zombie is still the same life).
	virtual engine::GameObject &TargetObject() const = 0;
	virtual bool IsDead() const = 0;
	// On screen now: turrets and drones only aim at what the player sees.
	virtual bool IsSeen() const = 0;

	// Damage; nothing once dead.
	virtual void Hit(int64_t dame, bool isCritical) = 0;
	virtual void Slowdown(float percent) = 0;
	// The holder keeps the debuff until it removes itself.
	virtual void ApplyDebuff(std::shared_ptr<Debuff> debuff) = 0;
	virtual void RemoveDebuff(const Debuff *debuff) = 0;
	virtual void SetActiveVFXBuffDebuff(BuffDebuffType buffDebuffType, bool active) = 0;
};

} // namespace game
