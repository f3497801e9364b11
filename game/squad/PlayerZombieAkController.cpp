/*
 * Picks the rifle's pooled bullet, flash and hit kinds, and shows the extra head piece only for
 * skin 3.
 */
#include "game/squad/PlayerZombieAkController.h"

#include "engine/scene/GameObject.h"

namespace game {

void PlayerZombieAkController::SetBulletNamePrefab()
{
	SetKeysForSkin(NamePrefabPool::AKBullet0, NamePrefabPool::AKBulletMuzzleFlash0, NamePrefabPool::AKBulletHit0);
}

void PlayerZombieAkController::SetSkinPrivate()
{
	if(akHead)
		akHead->SetActive(skinID == 3);
}

} // namespace game
