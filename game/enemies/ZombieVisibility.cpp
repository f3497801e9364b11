/*
 * Passes the skeleton's visibility events to the zombie above it, looked up anew for each event;
 * without one, nothing happens.
 */
#include "game/enemies/ZombieVisibility.h"

#include "engine/scene/GameObject.h"
#include "game/enemies/ZombieBase.h"

namespace game {

ZombieBase *ZombieVisibility::Zombie() const { return Owner().GetComponentInParent<ZombieBase>(); }

void ZombieVisibility::OnBecameVisible()
{
	if(ZombieBase *zombie = Zombie())
		zombie->OnBecameVisible();
}

void ZombieVisibility::OnBecameInvisible()
{
	if(ZombieBase *zombie = Zombie())
		zombie->OnBecameInvisible();
}

} // namespace game
