/*
 * Fires one projectile per SpawnBulletShoot call and picks pool keys by skin.
 */
#include "game/squad/GunCharacterBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/squad/CharacterShot.h"

namespace game {

void GunCharacterBase::Shoot() { StartShootCycle(); }

void GunCharacterBase::StopShoot()
{
	if(isShooting)
		StopShootCycle();
}

engine::GameObject *GunCharacterBase::ShotMuzzle() const { return posSpawnBullet ? &posSpawnBullet->Owner() : nullptr; }

void GunCharacterBase::SpawnBulletShoot()
{
	if(engine::GameObject *muzzle = ShotMuzzle())
		CharacterShot::FireSingle(*this, *muzzle, ShotSound());
}

void GunCharacterBase::SetKeysForSkin(NamePrefabPool bullet, NamePrefabPool flash, NamePrefabPool hit,
	bool bulletFollowsSkin)
{
	// An out-of-range skin leaves the three keys as they were. Skin 2 with bulletFollowsSkin gives
	// bullet + 2, so the pool enum must keep a projectile's skins consecutive.
	if(skinID < 0 || skinID > 3)
		return;
	bulletNamePrefab = bulletFollowsSkin ? static_cast<NamePrefabPool>(static_cast<int>(bullet) + skinID) : bullet;
	flashBulletNamePrefab = flash;
	bulletHitNamePrefab = hit;
}

NamePrefabPool GunCharacterBase::GetNameBulletPooling(NamePrefabPool first) const
{
	// Here skin 4 falls back to first instead of keeping an earlier key.
	if(skinID >= 1 && skinID <= 3)
		return static_cast<NamePrefabPool>(static_cast<int>(first) + skinID);
	return first;
}

} // namespace game
