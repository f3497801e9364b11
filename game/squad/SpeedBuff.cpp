/*
 * Applies the boost on the first Update rather than at construction, then counts Elapsedd up to
 * Duration. SetBuff records that the boost was applied, so Remove resets the speed only in that
 * case.
 */
#include "game/squad/SpeedBuff.h"

#include "engine/core/ArenaAllocator.h"

#include "game/squad/CharacterZombieBase.h"

namespace game {

SpeedBuff::SpeedBuff(float duration, float tickSpeed)
	: TickSpeed(tickSpeed)
{
	Duration = duration;
}

void SpeedBuff::Remove()
{
	// Emptied lists at death come through here too; the boost must not outlive them.
	if(SetBuff && character)
		character->ResetSpeed();
	Buff::Remove();
	Elapsedd = 0.f;
	TickSpeed = 0.f;
	SetBuff = false;
}

std::shared_ptr<Buff> SpeedBuff::Clone() const
{
	// Copies the progress too: SetBuff and Elapsedd carry over.
	return std::allocate_shared<SpeedBuff>(engine::ArenaAllocator<SpeedBuff>{}, *this);
}

void SpeedBuff::Update(float deltaTime)
{
	if(!SetBuff)
	{
		SetBuff = true;
		if(character)
		{
			character->InscreaseSpeed(TickSpeed);
			character->ShowBuffDebuff(Type(), Duration);
		}
	}
	Elapsedd += deltaTime;
	if(Elapsedd >= Duration)
	{
		if(character)
			character->ResetSpeed();
		Elapsedd = 0.f;
	}
	Buff::Update(deltaTime);
}

} // namespace game
