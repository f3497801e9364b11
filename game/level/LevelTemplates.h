#pragma once

namespace engine {
class Engine;
}

namespace game {

// Registers the level's own object templates: the zombie spawn hole, the room doorway,
// the darkness cover and the mission spot, each under "Templates/Level/<Name>", so a
// scene or a test can place one without a level file.
class LevelTemplates {
public:
	static void Register(engine::Engine &engine);
};

} // namespace game
