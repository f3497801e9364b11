#pragma once

#include "engine/core/Settings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// One headless run of the game from the command line's settings: a fresh engine
// (null backends, fixed 20 ms frames), the game registered and booted, frames run as
// fast as the CPU allows until the played level is won or finally lost or the time
// limit passes, and the run's summary. Shared by the app, the balance table, the
// scenario tests and the benchmarks, so they all play the same game.
class HeadlessRun {
public:
	struct Summary {
		int level = 0;
		std::string result = "timeout";   // "win", "lose" or "timeout"
		double seconds = 0.0;             // game seconds
		int64_t kills = 0;
		int64_t bosses = 0;
		int64_t coins = 0;
		int64_t alive = 0;
		int64_t revives = 0;
		int64_t frames = 0;
		uint64_t seed = 0;

		// The one JSON line a headless run prints.
		std::string ToJsonLine() const;
	};

	// Builds the engine over saveFolder (empty: files in memory only) without running it.
	static std::unique_ptr<engine::Engine> Boot(const engine::Settings &settings, const std::string &saveFolder);
	// Runs a booted engine to the end of its level (or settings.maxSeconds).
	static Summary Run(engine::Engine &engine);
	// Boot and Run in one call, with the save folder of the settings (memory when empty).
	static Summary Play(const engine::Settings &settings);
	// The summary of an engine's run so far.
	static Summary Read(engine::Engine &engine, int64_t frames);
};

} // namespace game
