#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class FakeWallClock;
class InMemoryFileStore;
class InputInjector;
class NavSystem;
class PhysicsWorld;
class PlatformServices;
} // namespace engine

namespace test {

// The whole game without a window: an engine with every standard system (physics, path
// grid, tweens, animation, camera, UI, input, null rendering and sound), the game's
// registration (physics and sorting layers, templates, scenes) and the persistent
// services (progress store on a fresh in-memory save, remote defaults, sound, time, app
// services with scripted ads). The wall clock is a fake one; frames are 20 ms. Objects
// made with Create live in the current scene. Error log lines are captured; teardown
// clears every service.
class GameTestWorld {
public:
	explicit GameTestWorld(uint64_t seed = 1);
	~GameTestWorld();
	GameTestWorld(const GameTestWorld &) = delete;
	GameTestWorld &operator=(const GameTestWorld &) = delete;

	engine::Engine &Engine() { return *engine; }
	engine::Scene &Scene() { return engine->GetScene(); }
	engine::PhysicsWorld &Physics();
	engine::NavSystem &Nav();
	engine::PlatformServices &Platform();
	engine::FakeWallClock &Clock() { return *clock; }
	engine::InMemoryFileStore &Files() { return *files; }
	// Feeds the input path a player uses (taps, keys, the joystick).
	engine::InputInjector &Input() { return *input; }

	engine::GameObject &Create(std::string name, engine::GameObject *parent = nullptr, bool active = true)
	{
		return Scene().CreateObject(std::move(name), parent, active);
	}

	// Taps the centre of the UI object at path (see UiSystem::Find) as a finger would;
	// false when it is missing or hidden. The tap lands at the next frame.
	bool TapShown(std::string_view path);

	void Step(int frames = 1);
	// Runs 20 ms frames until game time has advanced by at least gameSeconds; gives up
	// after a bounded number of frames (time scale 0 stops game time).
	void RunSeconds(double gameSeconds);
	void RunRealSeconds(double seconds);

	const engine::LogCapture &Log() const { return log; }
	int ErrorCount() const { return log.Count(engine::LogLevel::Error); }

private:
	engine::LogCapture log;
	std::unique_ptr<engine::Engine> engine;
	std::unique_ptr<engine::InputInjector> input;
	engine::FakeWallClock *clock = nullptr;
	engine::InMemoryFileStore *files = nullptr;
};

} // namespace test
