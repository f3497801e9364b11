/*
 * Picks the gatling's pooled bullet, muzzle flash and hit kinds for its shots.
 */
#include "game/squad/PlayerZombieGatlingController.h"

namespace game {

void PlayerZombieGatlingController::SetBulletNamePrefab()
{
	SetKeysForSkin(NamePrefabPool::GatlingBullet0, NamePrefabPool::GatlingBulletMuzzleFlash0, NamePrefabPool::GatlingBulletHit0);
}

} // namespace game
