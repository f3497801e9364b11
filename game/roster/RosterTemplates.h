#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class GamePlayUI;
class HudScaler;

// Builds the roster's screens in code: the character popup, the new-character offer
// and the HUD's strip of upgrade cards with the button that opens the roster in a level.
// Register makes the two popups answer to their screen paths; the HUD builder calls
// BuildHudRoster on its play face.
class RosterTemplates {
public:
	static void Register(engine::Engine &engine);
	static void BuildHudRoster(HudScaler &scaler, engine::GameObject &face, GamePlayUI &hud);
};

} // namespace game
