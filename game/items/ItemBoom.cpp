/*
 * Gives the squad one bomb on the first "Player" contact; hasTarget is set before the count
 * changes, so later contacts add nothing.
 */
#include "game/items/ItemBoom.h"

#include "game/items/ItemLevelLinks.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace game {

void ItemBoom::OnTriggerEnter(const engine::Contact &contact)
{
	if(hasTarget || !contact.other || !contact.other->Owner().CompareTag("Player"))
		return;
	hasTarget = true;
	ItemLevelLinks::CollectBoom(*this, 1);
	Owner().SetActive(false);
}

} // namespace game
