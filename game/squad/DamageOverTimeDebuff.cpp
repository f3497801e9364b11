/*
 * Turns frame time into damage: Update asks the tick schedule how many hits are due, deals them
 * through TickHolder, and leaves counting Elapsed and expiry to the base.
 */
#include "game/squad/DamageOverTimeDebuff.h"

#include "game/squad/CharacterZombieBase.h"
#include "game/squad/ShotTarget.h"

namespace game {

DamageOverTimeDebuff::DamageOverTimeDebuff(float duration, int totalTurn, int64_t tickDame)
	: TickDamage(tickDame), ticks(duration, totalTurn)
{
	Duration = duration;
	TimeToDamage = ticks.Interval();
}

void DamageOverTimeDebuff::Remove()
{
	Debuff::Remove();
	Elapsedd = 0.f;
	TimeToDamage = 0.f;
	SetBuff = false;
}

void DamageOverTimeDebuff::TickHolder()
{
	if(character)
		character->Hit(TickDamage);
	else if(zombie)
		zombie->Hit(TickDamage, false);
}

void DamageOverTimeDebuff::Update(float deltaTime)
{
	const float after = Elapsed + deltaTime;
	// Looks ahead to the time the base reaches below, so hits due in the last frame land before
	// Debuff::Update removes the effect.
	const int due = ticks.TakeDue(after, after >= Duration);
	if(!SetBuff)
	{
		SetBuff = true;
		if(due > 0)
			TickHolder();
		if(character)
			character->ShowBuffDebuff(Type(), Duration);
		for(int n = 1; n < due; ++n)
			TickHolder();
	}
	else
		for(int n = 0; n < due; ++n)
			TickHolder();
	Elapsedd = ticks.SinceLast(after);
	Debuff::Update(deltaTime);
}

} // namespace game
