#pragma once

#include "tests/support/DataTestEngine.h"

#include "engine/core/Vec.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class CanvasManager;
class GameData;
class GameplayMenu;
} // namespace game

namespace test {

// A headless game for HUD and item tests: the data engine with the UI, input, tween and
// camera systems, the progress store on a fresh save, the screen stack, and the HUD
// templates. Steps 20 ms frames.
class HudTestWorld {
public:
	static constexpr float kFrameSeconds = 0.02f;

	explicit HudTestWorld(engine::Vec2 screen = {1080.f, 1920.f});

	engine::Engine &Engine() { return run.Engine(); }
	game::GameData &Data() { return *data; }
	game::CanvasManager &Stack() { return *stack; }
	const engine::LogCapture &Log() const { return run.Log(); }
	void Step(int frames = 1) { run.Step(frames); }
	void RunSeconds(float seconds);
	engine::GameObject &Create(const char *name);
	// Pushes the gameplay menu (its HUD comes with it).
	game::GameplayMenu &PushMenu();

private:
	DataTestEngine run;
	game::GameData *data = nullptr;
	game::CanvasManager *stack = nullptr;
};

} // namespace test
