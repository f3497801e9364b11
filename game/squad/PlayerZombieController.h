#pragma once

#include "game/squad/GunCharacterBase.h"

namespace game {

// The pistol squad member: one plasma shot per firing event. Lives on the member's object built
// from "Characters/Pistol".
class PlayerZombieController : public GunCharacterBase {
public:
	PlayerZombieController() { type = CharacterNameType::Pistol; }

	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "PlasmaGunShot"; }
};

} // namespace game
