#pragma once

#include "game/framework/Enums.h"

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The object templates of the squad's weapons: the ten characters ("Templates/<kind>"),
// their projectiles, muzzle flashes, smoke and impact effects, the flame and the
// lightning chain, each pooled kind under "Templates/<pool kind>". Everything is drawn
// from procedural shapes and particle descriptors; nothing is read from image files.
class CharacterTemplates {
public:
	static void Register(engine::Engine &engine);

	// "Templates/" followed by the pool kind's name.
	static std::string PathOf(NamePrefabPool kind);
	// "Templates/" followed by the character kind's name.
	static std::string PathOf(CharacterNameType type);
};

} // namespace game
