#pragma once

#include <string_view>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace game {

// A small scene that shows the engine at work before the levels exist: procedural
// shapes in every sorting layer, world text, tweens, a pilot steered by the on-screen
// joystick (or WASD and the arrow keys) and a popup opened from a button.
class EngineTestScene {
public:
	static constexpr std::string_view kName = "EngineTest";

	static void Register(engine::Engine &engine);
	static void Build(engine::Scene &scene);
};

} // namespace game
