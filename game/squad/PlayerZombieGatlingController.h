#pragma once

#include "game/squad/GunCharacterBase.h"

namespace game {

// The gatling squad member: one shot per firing event, many events to a loop. Lives on the member's object built
// from "Templates/Gatling".
class PlayerZombieGatlingController : public GunCharacterBase {
public:
	PlayerZombieGatlingController() { type = CharacterNameType::Gatling; }

	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "GatlingGunShot"; }
};

} // namespace game
