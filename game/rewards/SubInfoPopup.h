#pragma once

#include "game/framework/BaseUIMenu.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The subscription details panel the shop shows over itself: a dimmed panel with what
// the membership gives; it opens with the popup clip and hides itself after the close
// clip. Not a screen of the stack: the shop owns it as a child.
class SubInfoPopup : public BaseUIMenu {
public:
	// The membership's details; the shop writes them.
	engine::Text *infoText = nullptr;

	// Builds the panel as a hidden child of parent.
	static SubInfoPopup &Build(engine::GameObject &parent);

	void Show();
	void Close();
};

} // namespace game
