/*
 * Picks the rocket's pooled shot, muzzle flash and hit kinds for the bazooka member.
 */
#include "game/squad/PlayerZombieBazokaController.h"

namespace game {

void PlayerZombieBazokaController::SetBulletNamePrefab()
{
	SetKeysForSkin(NamePrefabPool::BazookaRocketBullet0, NamePrefabPool::BazookaRocketBulletMuzzleFlash0, NamePrefabPool::BazookaRocketBulletHit0, true);
}

} // namespace game
