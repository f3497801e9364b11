#pragma once

#include <string_view>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace game {

// Every character, zombie kind and boss side by side, each playing a clip at its own
// phase, with a health bar and its name, so that the art can be judged at a glance
// (`squadfall --screenshot FILE.png --gallery`). Rigs come from the engine's RigLibrary.
class GalleryScene {
public:
	static constexpr std::string_view kName = "Gallery";

	static void Register(engine::Engine &engine);
	static void Build(engine::Scene &scene);
};

} // namespace game
