#pragma once

#include "game/squad/GunCharacterBase.h"

namespace game {

// The ninja squad member: one spinning star per firing event, with no muzzle effects,
// spinning the way the member faces. Lives on the member's object built from
// "Templates/Shuriken".
class PlayerZombieShurikenController : public GunCharacterBase {
public:
	PlayerZombieShurikenController() { type = CharacterNameType::Shuriken; }

	void SpawnBulletShoot() override;
	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "ShurikenThrow"; }
};

} // namespace game
