/*
 * Heals a squad member in instalments, with the schedule deciding how many heals a frame owes.
 */
#include "game/squad/HealthBuff.h"

#include "engine/core/ArenaAllocator.h"

#include "game/squad/CharacterZombieBase.h"

namespace game {

HealthBuff::HealthBuff(float duration, int totalTurn, float tickHealthPercent)
	: TickHealthPercent(tickHealthPercent), ticks(duration, totalTurn)
{
	Duration = duration;
	TimeToHealth = ticks.Interval();
}

void HealthBuff::Remove()
{
	Buff::Remove();
	Elapsedd = 0.f;
	TimeToHealth = 0.f;
	SetBuff = false;
}

std::shared_ptr<Buff> HealthBuff::Clone() const
{
	return std::allocate_shared<HealthBuff>(engine::ArenaAllocator<HealthBuff>{}, *this);
}

void HealthBuff::Update(float deltaTime)
{
	// The icon is shown once, on the first update, whether or not a heal is due in that frame.
	if(!SetBuff)
	{
		SetBuff = true;
		if(character)
			character->ShowBuffDebuff(Type(), Duration);
	}
	const float after = Elapsed + deltaTime;
	// TakeDue runs once, in the initialiser; a result of 3 gives three heals in one frame.
	for(int due = ticks.TakeDue(after, after >= Duration); due > 0; --due)
		if(character)
			character->InscreaseCurrentHealthWithPercent(TickHealthPercent);
	Elapsedd = ticks.SinceLast(after);
	Buff::Update(deltaTime);
}

} // namespace game
