/*
 * Picks the pistol's pooled bullet, muzzle flash and hit kinds by skin.
 */
#include "game/squad/PlayerZombieController.h"

namespace game {

void PlayerZombieController::SetBulletNamePrefab()
{
	SetKeysForSkin(NamePrefabPool::PistolBullet0, NamePrefabPool::PistolBulletMuzzleFlash0, NamePrefabPool::PistolBulletHit0);
}

} // namespace game
