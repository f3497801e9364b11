#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

#include <functional>
#include <memory>

namespace engine {

class Engine;
struct PlatformOptions;

// How the engine of a run is put together: in a window, with a real window, sound and
// input; headless, with null backends and fixed 20 ms frames.
struct RunMode {
	bool window = false;
	std::string saveFolder;   // empty: files in memory only
	// When set, chooses the save folder (and may change the settings) once it is known
	// whether the window opened: a run that asked for a window and got none can then keep
	// away from the player's saves.
	std::function<std::string(bool windowOpened, Settings &effective)> chooseSaveFolder;
	// Lets a test or tool replace platform stand-ins (the wall clock, the file store)
	// before the platform services are built.
	std::function<void(PlatformOptions &)> customisePlatform;
};

// Drives an engine. Run paces frames against the wall clock in a window (vsync, or
// sleeping to 60 Hz) until the engine is asked to quit; StepFrame runs exactly one frame
// and serves headless runs, tests and benchmarks.
class MainLoop {
public:
	// A new engine with the standard systems registered in frame order. In window mode
	// a window that cannot be opened falls back to headless (logged); WindowOpened tells.
	static std::unique_ptr<Engine> CreateEngine(const Settings &settings, const RunMode &mode);
	static bool WindowOpened(Engine &engine);

	explicit MainLoop(Engine &engine) : engine(engine) {}

	void Run();
	void StepFrame(Micros realDelta);
	// Runs fixed frames until stop() is true or maxGameSeconds of game time have passed
	// (and at most ten times as many frames as that takes at time scale 1, so a paused
	// game cannot hang a headless run). Returns the frames run.
	int64_t RunHeadless(float maxGameSeconds, const std::function<bool()> &stop);

private:
	Engine &engine;
};

} // namespace engine
