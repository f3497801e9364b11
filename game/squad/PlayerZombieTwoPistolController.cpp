/*
 * Fires by turns from two muzzles; the flag picks the muzzle and goes back to the first when
 * shooting stops.
 */
#include "game/squad/PlayerZombieTwoPistolController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void PlayerZombieTwoPistolController::SetBulletNamePrefab()
{
	SetKeysForSkin(
		NamePrefabPool::TwoPistolBullet0, NamePrefabPool::TwoPistolBulletMuzzleFlash0, NamePrefabPool::TwoPistolBulletHit0);
}

engine::GameObject *PlayerZombieTwoPistolController::ShotMuzzle() const
{
	// Without a second muzzle both turns use the base one.
	if(isShootHandLeft && posSpawnBullet2)
		return &posSpawnBullet2->Owner();
	return GunCharacterBase::ShotMuzzle();
}

void PlayerZombieTwoPistolController::SpawnBulletShoot()
{
	if(!isShooting)
		return;
	GunCharacterBase::SpawnBulletShoot();
	// Flipped after the shot, which must still see the old value.
	isShootHandLeft = !isShootHandLeft;
}

void PlayerZombieTwoPistolController::StopShoot()
{
	GunCharacterBase::StopShoot();
	isShootHandLeft = false;
}

} // namespace game
