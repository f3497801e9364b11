#pragma once

#include "engine/core/Vec.h"

#include <span>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CharacterZombieBase;

// What the squad, the zombies and the items ask the level about the squad: the list of
// members, the living ones' places, the joystick and the squad's centre. The level's
// play context implements it; tests build their own.
class SquadRoster {
public:
	virtual ~SquadRoster() = default;

	// Every member, alive or not, in the level's order (a slot may be empty).
	virtual std::span<CharacterZombieBase *const> Squad() const = 0;
	// The transforms of the living members, in the level's order.
	virtual std::span<engine::Transform *const> AliveSquad() const = 0;
	virtual void AddSquadMember(CharacterZombieBase &member) = 0;
	virtual void RemoveSquadMember(CharacterZombieBase &member) = 0;
	// Whether a health bar under parent belongs to a squad member (its colours say so).
	virtual bool IsSquadMember(const engine::GameObject &parent) const = 0;
	// The joystick's direction (zero while released).
	virtual engine::Vec2 JoystickDirection() const = 0;
	// The point the squad gathers around, or null, and whether it is moving to a new place.
	virtual engine::GameObject *SquadCentre() const = 0;
	virtual bool IsPointFollowChange() const = 0;
	virtual bool AllCharacterFullHealth() const = 0;
	// The level's bonuses for a teammate who joins (percent of damage and of health).
	virtual float TeamateDamagePercent() const = 0;
	virtual float TeamateHealthPercent() const = 0;
};

} // namespace game
