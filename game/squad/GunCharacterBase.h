#pragma once

#include "game/squad/CharacterZombieBase.h"

#include <string_view>

namespace game {

// The shared shape of the kinds that fire projectiles from the shoot animation's firing
// events: the shooting cycle of the squad member, one shot per event from the muzzle in
// use, and the pool keys chosen by skin. Each kind gives its sound and keys and changes
// what differs (second muzzle, volley, arrow, star, rocket).
class GunCharacterBase : public CharacterZombieBase {
public:
	void Shoot() override;
	void StopShoot() override;
	void SpawnBulletShoot() override;
	void UpdateStatsWithChangeSkin() override { SetBulletNamePrefab(); }

protected:
	virtual std::string_view ShotSound() const = 0;
	// The muzzle of the next shot.
	virtual engine::GameObject *ShotMuzzle() const;
	// For skins 0 to 3 the three keys, the projectile's advanced by the skin when
	// bulletFollowsSkin; other skins keep the keys chosen before.
	void SetKeysForSkin(NamePrefabPool bullet, NamePrefabPool flash, NamePrefabPool hit, bool bulletFollowsSkin = false);
	// The kind's own key for skins 1 to 3 (first + skin), else first (arrows, stars).
	NamePrefabPool GetNameBulletPooling(NamePrefabPool first) const;
};

} // namespace game
