#pragma once

#include "game/squad/GunCharacterBase.h"

namespace game {

// The bazooka squad member: one rocket per firing event, exploding where it lands. Lives on the member's object built
// from "Templates/Bazoka".
class PlayerZombieBazokaController : public GunCharacterBase {
public:
	PlayerZombieBazokaController() { type = CharacterNameType::Bazoka; }

	void SetBulletNamePrefab() override;

protected:
	std::string_view ShotSound() const override { return "RocketShot"; }
};

} // namespace game
