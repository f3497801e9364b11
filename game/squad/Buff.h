#pragma once

#include "game/framework/Enums.h"

#include <memory>
#include <string_view>

namespace game {

class CharacterZombieBase;
class ZombieBase;

// A timed helpful effect on a squad member (heal over time, speed boost). Its source
// builds one with its numbers and hands a clone to each holder; the holder keeps the
// clone in its buff lists and calls Update once per frame of game time until the effect
// removes itself. Kinds are told apart by Name: a new one replaces, never stacks with,
// an active one of the same name.
class Buff : public std::enable_shared_from_this<Buff> {
public:
	Buff() = default;
	Buff(const Buff &) = default;
	Buff &operator=(const Buff &) = default;
	virtual ~Buff();

	float Duration = 0.f;
	// Carried with the effect's numbers; no rule reads it.
	float ProcChance = 0.f;
	float Elapsed = 0.f;
	CharacterZombieBase *character = nullptr;

	virtual BuffDebuffType Type() const = 0;
	virtual std::string_view Name() const = 0;
	// Takes a squad member (a zombie is ignored): lights its status effect for Type and
	// hands this effect to it. The effect must be owned by a shared pointer (a clone).
	virtual void Apply(CharacterZombieBase *character, ZombieBase *zombie);
	// Switches the holder's status effect off and asks it to drop this effect.
	virtual void Remove();
	virtual std::shared_ptr<Buff> Clone() const = 0;
	// One frame of game time: counts Elapsed and removes the effect once it has run out.
	virtual void Update(float deltaTime);
};

} // namespace game
