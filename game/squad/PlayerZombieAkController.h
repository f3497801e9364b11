#pragma once

#include "game/squad/GunCharacterBase.h"

#include <vector>

namespace engine {
class GameObject;
class Renderer;
}

namespace game {

// The assault-rifle squad member: one shot per firing event, several events to a loop;
// its skin 3 wears an extra head piece. Lives on the member's object built from
// "Characters/Ak47".
class PlayerZombieAkController : public GunCharacterBase {
public:
	PlayerZombieAkController() { type = CharacterNameType::Ak47; }

	engine::GameObject *akHead = nullptr;
	// The body part renderers, set on the template.
	std::vector<engine::Renderer *> partMeshs;

	void SetBulletNamePrefab() override;
	void SetSkinPrivate() override;

protected:
	std::string_view ShotSound() const override { return "Ak47GunShot"; }
};

} // namespace game
