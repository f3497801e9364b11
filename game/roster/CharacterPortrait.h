#pragma once

#include "engine/core/Colour.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine

namespace game {

struct CharConfig;

// The roster's pictures of a character: its own rig drawn on a screen in a skin, tinted
// (white when owned, the lock colour or black otherwise). Used for the large preview,
// the character and skin strips and the upgrade cards. Stateless helpers.
class CharacterPortrait {
public:
	// The rig's skin name of a skin index: "B" + index, the last skin for an index past
	// the character's skins, and "B0" (the character's own colours) without a record.
	static std::string SkinNameOf(const CharConfig *config, int32_t skin);

	// A screen skeleton with its image widget on the object (which has a RectTransform).
	static engine::SkeletonGraphic &AddTo(engine::GameObject &object);
	// Loads the character's rig when it is another one, puts on the skin and the tint.
	// Returns false (and shows nothing) without a record.
	static bool Show(engine::SkeletonGraphic &graphic, const CharConfig *config, int32_t skin,
		engine::Colour tint);
};

} // namespace game
