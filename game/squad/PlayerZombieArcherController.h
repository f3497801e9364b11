#pragma once

#include "game/squad/GunCharacterBase.h"

namespace game {

// The archer squad member: one arrow per firing event, with a loose flash and no smoke;
// the arrow keeps its own impact. Starting to shoot clears the body track too, so the
// draw plays from the setup pose. Lives on the member's object built from "Templates/Archer".
class PlayerZombieArcherController : public GunCharacterBase {
public:
	PlayerZombieArcherController() { type = CharacterNameType::Archer; }

	void Shoot() override;
	void SpawnBulletShoot() override;
	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "BowArrowShot"; }
};

} // namespace game
