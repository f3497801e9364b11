/*
 * Ties a timed effect to its holder in Apply and undoes that in Remove, which Update calls once
 * Elapsed reaches Duration; the stored holder pointers decide who is told.
 */
#include "game/squad/Debuff.h"

#include "game/squad/CharacterZombieBase.h"
#include "game/squad/ShotTarget.h"

namespace game {

Debuff::~Debuff() = default;

void Debuff::Apply(CharacterZombieBase *holder, ShotTarget *zombieHolder)
{
	if(holder)
	{
		character = holder;
		holder->SetActiveVFXBuffDebuff(Type(), true);
		holder->ApplyDebuff(shared_from_this());
	}
	if(zombieHolder)
	{
		zombie = zombieHolder;
		zombieHolder->SetActiveVFXBuffDebuff(Type(), true);
		zombieHolder->ApplyDebuff(shared_from_this());
	}
}

void Debuff::Remove()
{
	if(character)
	{
		character->SetActiveVFXBuffDebuff(Type(), false);
		character->RemoveDebuff(shared_from_this());
	}
	if(zombie)
	{
		zombie->SetActiveVFXBuffDebuff(Type(), false);
		zombie->RemoveDebuff(this);
	}
	Elapsed = 0.f;
}

void Debuff::Update(float deltaTime)
{
	Elapsed += deltaTime;
	// Remove is virtual, so a derived effect's own reset runs on expiry too.
	if(Elapsed >= Duration)
		Remove();
}

} // namespace game
