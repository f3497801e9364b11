#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class GameObject;
class SkeletonGraphic;
} // namespace engine

namespace game {

struct CharConfig;

// One slot of the character popup's skin strip: the previewed character in the slot's
// skin (black for a slot past the character's skins), the lock mark on a skin not
// owned, the "selected" mark on the skin the character wears and the frame on the skin
// the popup previews. A tap previews the skin.
class ItemSkinCharacterUi : public engine::Component {
public:
	engine::SkeletonGraphic *icon = nullptr;
	engine::GameObject *selected = nullptr;
	engine::GameObject *locked = nullptr;
	engine::GameObject *select = nullptr;
	int32_t indexskin = -1;   // skin index of the slot; -1 for an empty slot

	void SetData(int32_t idCharacter, const CharConfig *config, int32_t previewSkin);

protected:
	void OnCreate() override;
};

} // namespace game
