/*
 * Turns its object's collider into a trigger at each enable and counts the contacts with objects
 * tagged "Player", starting again from zero so that a reused object carries nothing over.
 */
#include "game/enemies/DebuffHeathItemController.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace game {

void DebuffHeathItemController::OnEnable()
{
	applied = 0;
	if(engine::Collider2D *area = Owner().GetComponent<engine::Collider2D>())
		area->SetTrigger(true);
}

void DebuffHeathItemController::OnTriggerEnter(const engine::Contact &contact)
{
	if(!contact.otherObject || !contact.otherObject->CompareTag("Player"))
		return;
	Collect(nullptr, nullptr);
}

void DebuffHeathItemController::Collect(CharacterZombieBase *, ZombieBase *) { ++applied; }

} // namespace game
