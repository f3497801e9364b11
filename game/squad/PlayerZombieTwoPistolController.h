#pragma once

#include "game/squad/GunCharacterBase.h"

namespace engine {
class Transform;
}

namespace game {

// The two-gun squad member: one shot per firing event, from the first muzzle and the
// second by turns; every new shooting cycle starts from the first. Lives on the member's
// object built from "Templates/TwoPistol".
class PlayerZombieTwoPistolController : public GunCharacterBase {
public:
	PlayerZombieTwoPistolController() { type = CharacterNameType::TwoPistol; }

	engine::Transform *posSpawnBullet2 = nullptr;
	// The next shot leaves from the second muzzle.
	bool isShootHandLeft = false;

	void StopShoot() override;
	void SpawnBulletShoot() override;
	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "PlasmaGunShot"; }
	engine::GameObject *ShotMuzzle() const override;
};

} // namespace game
