#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the screens that close a level (revive, lose, win, skin reveal) under their
// screen paths, and the pooled pieces of the reward fly-in they pay through.
class LevelEndTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
