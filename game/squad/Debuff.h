#pragma once

#include "game/framework/Enums.h"

#include <memory>
#include <string_view>

namespace game {

class CharacterZombieBase;
class ShotTarget;

// A timed harmful effect (poison, burn) on a squad member or a zombie. Its source builds
// one with its numbers and hands a clone to each holder; the holder keeps the clone in
// its debuff lists and calls Update once per frame of game time until the effect removes
// itself. A separate base from Buff so that the two live in separate lists.
class Debuff : public std::enable_shared_from_this<Debuff> {
public:
	Debuff() = default;
	Debuff(const Debuff &) = default;
	Debuff &operator=(const Debuff &) = default;
	virtual ~Debuff();

	float Duration = 0.f;
	// Carried with the effect's numbers; no rule reads it.
	float ProcChance = 0.f;
	float Elapsed = 0.f;
	CharacterZombieBase *character = nullptr;
	ShotTarget *zombie = nullptr;

	virtual BuffDebuffType Type() const = 0;
	virtual std::string_view Name() const = 0;
	// Takes a squad member, a zombie or both: lights the holder's status effect for Type
	// and hands this effect to it. The effect must be owned by a shared pointer (a clone).
	virtual void Apply(CharacterZombieBase *character, ShotTarget *zombie);
	// Switches each holder's status effect off and asks it to drop this effect.
	virtual void Remove();
	virtual std::shared_ptr<Debuff> Clone() const = 0;
	// One frame of game time: counts Elapsed and removes the effect once it has run out.
	virtual void Update(float deltaTime);
};

} // namespace game
