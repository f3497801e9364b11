#pragma once

#include "game/squad/ShotTarget.h"

#include "engine/core/Vec.h"

namespace engine {
class GameObject;
} // namespace engine

namespace game {

// A zombie as the items see it: a shot target that black holes pull, freeze areas slow
// and chains and blasts strike. The zombies implement it, so the items know nothing else
// of them. Found on a struck object with GetComponentInParent<ZombieTarget>().
class ZombieTarget : public ShotTarget {
public:
	virtual bool IsBoss() const = 0;
	// A black hole takes (true) or lets go (false); each physics step while held, a pull
	// towards the hole's centre.
	virtual void SetSuckIn(bool value, engine::Vec2 pos) = 0;
	virtual void SuckInForce(float force) = 0;
	// A freeze area enters (true) or leaves (false).
	virtual void SetFreeze(bool value) = 0;
	virtual void ChangeSpeedMoveWithPercent(bool isInscrease, float percent) = 0;
	virtual void ResetSpeedMove() = 0;
};

} // namespace game
