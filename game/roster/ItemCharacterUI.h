#pragma once

#include "game/data/GameDataSave.h"

#include "engine/core/Colour.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine

namespace game {

struct CharConfig;

// One icon of the character popup's character strip: the character at its roster
// position in its selected skin (white when owned, else skin 0 in the lock colour with
// the lock mark), and the mark of the position the popup previews. A tap previews it.
class ItemCharacterUI : public engine::Component {
public:
	engine::SkeletonGraphic *icon = nullptr;
	engine::GameObject *selected = nullptr;
	engine::GameObject *locked = nullptr;
	engine::Colour colorOnLock = engine::Colour::Rgb(0x40, 0x46, 0x58);
	int32_t indexCharacter = 0;   // position in the roster order
	int32_t index = -1;           // the id at that position; -1 past the roster's end
	const CharConfig *config = nullptr;
	std::optional<CharacterData> characterData;

	// Re-reads the store; previewIndex is the position the popup shows.
	void ReloadData(int32_t previewIndex);

protected:
	void OnCreate() override;
};

} // namespace game
