#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// Gives the button on its object the click sound ("button") of every button in the game.
class ButtonSound : public engine::Component {
public:
	static constexpr const char *kClip = "button";

	// Every button of the screen (shown or not) gets one, once.
	static void AddToEveryButton(engine::GameObject &screen);

protected:
	void OnCreate() override;
};

} // namespace game
