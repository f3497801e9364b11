#pragma once

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace game {

class DarkModeControl;

// The templates of the gameplay menu with its HUD and the item purchase popup, all drawn from the UI theme's shapes; and the darkness mask of dark levels.
// Stateless.
class HudTemplates {
public:
	static void Register(engine::Engine &engine);
	// A "DarkMode" object with the mask hidden, ready to follow the squad.
	static DarkModeControl &CreateDarkMask(engine::Scene &scene);
};

} // namespace game
