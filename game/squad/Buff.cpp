/*
 * Carries an effect from Apply through the per-frame Update to Remove, using the holder stored in
 * character.
 */
#include "game/squad/Buff.h"

#include "game/squad/CharacterZombieBase.h"

namespace game {

Buff::~Buff() = default;

void Buff::Apply(CharacterZombieBase *holder, ZombieBase * /*zombie*/)
{
	if(!holder)
		return;
	character = holder;
	holder->SetActiveVFXBuffDebuff(Type(), true);
	holder->ApplyBuff(shared_from_this());
}

void Buff::Remove()
{
	// A buff that was never applied has no holder and only clears Elapsed.
	if(character)
	{
		character->SetActiveVFXBuffDebuff(Type(), false);
		character->RemoveBuff(shared_from_this());
	}
	Elapsed = 0.f;
}

void Buff::Update(float deltaTime)
{
	Elapsed += deltaTime;
	if(Elapsed >= Duration)
		Remove();
}

} // namespace game
