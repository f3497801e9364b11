/*
 * Poisons each squad member whose collider enters the trigger; other colliders, and a contact
 * without one, are filtered out by MemberOf.
 */
#include "game/items/DebuffHeathItemController.h"

#include "game/items/ItemLevelLinks.h"

namespace game {

void DebuffHeathItemController::SetTickHealth(int64_t value)
{
	tickHealth = value;
}

void DebuffHeathItemController::Collect(CharacterZombieBase &character, ZombieTarget *)
{
	// At least one tick is applied: a totalTurn of 0 or below becomes 1. The field keeps only the
	// latest debuff given.
	debuff = ItemLevelLinks::ApplyPoison(character, duration, totalTurn >= 1 ? totalTurn : 1, tickHealth);
}

void DebuffHeathItemController::OnTriggerEnter(const engine::Contact &contact)
{
	if(CharacterZombieBase *member = ItemLevelLinks::MemberOf(contact.other))
		Collect(*member, nullptr);
}

} // namespace game
