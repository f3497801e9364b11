#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class GameData;

// Small null-safe helpers the roster's screens share: their screen references are
// filled by a template and may be missing in a stripped-down one, and the progress
// store is absent in tools that run without it.
class RosterUi {
public:
	static GameData *Store();
	static void SetActive(engine::GameObject *object, bool active);
	static void SetActive(engine::Button *button, bool active);
	static void SetText(engine::Text *text, std::string value);
};

} // namespace game
