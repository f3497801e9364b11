#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the home's screens: the level list, the boss list, the decor screen and the
// quit question.
class ShellTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
