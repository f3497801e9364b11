#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// How the level-end screens leave the level: replay reloads the gameplay scene on the
// same level, going home reloads it on the level the counters now name (the gameplay
// scene is also the home face). Both run behind the screen fade, after handing back the
// pooled objects and closing every screen. The scene flow may take the loads over.
class LevelEndFlow {
public:
	static constexpr std::string_view kGamePlayScene = "GamePlay";

	enum class Destination { Replay, Home };
	// When set, called instead of the built-in reload (the scene flow, tests).
	static inline std::function<void(Destination)> loadOverride;

	static void LoadSceneGamePlay(engine::Engine &engine);
	static void LoadSceneHome(engine::Engine &engine);

private:
	static void Reload(engine::Engine &engine, Destination destination);
};

} // namespace game
