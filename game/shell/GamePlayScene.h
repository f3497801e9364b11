#pragma once

#include <string_view>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace game {

// The gameplay scene, both home screen and level: the object pool, the camera, the
// squad's central point, the level controller and the level loader (which builds the
// level of the player's current level with its map spawner and rooms); the level
// controller opens the gameplay menu over it. With --autoplay the built-in bot joins.
// Every level change, replay and return home reloads it.
class GamePlayScene {
public:
	static constexpr std::string_view kName = "GamePlay";

	static void Register(engine::Engine &engine);
	static void Build(engine::Scene &scene);
};

} // namespace game
