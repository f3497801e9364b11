#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class RewardIconGraphic;

// The pieces the reward screens share, on top of the standard popup body: the orange ad
// button with its play triangle, the green take button, and a reward icon with its amount.
class RewardWidgets {
public:
	// A button that asks for a rewarded ad: orange, a play triangle left of the label.
	static engine::Button &AddAdButton(engine::GameObject &parent, std::string name, std::string label,
		engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
	// A button that takes or confirms: green.
	static engine::Button &AddTakeButton(engine::GameObject &parent, std::string name, std::string label,
		engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
	// A square reward icon of size, its pivot on the anchor at position.
	static RewardIconGraphic &AddIcon(engine::GameObject &parent, std::string name, ItemResourceType kind,
		engine::Vec2 anchor, engine::Vec2 position, float size);
	// The label of a button made here or by PopupBody.
	static engine::Text *LabelOf(engine::Button &button);
	static void SetShown(engine::GameObject *object, bool shown);
};

} // namespace game
