#pragma once

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"

#include <map>
#include <memory>
#include <string>

namespace game {
class GameCatalog;
}

namespace test {

// An engine with the platform services over an in-memory save folder and a fake wall
// clock, the save service configured on that folder and an analytics recorder, for tests
// of the progress store and the remote configuration. Relaunch keeps the saved files and
// starts over as a new run of the app would. Log lines are captured, not printed.
class DataTestEngine {
public:
	DataTestEngine();
	~DataTestEngine();
	DataTestEngine(const DataTestEngine &) = delete;
	DataTestEngine &operator=(const DataTestEngine &) = delete;

	engine::Engine &Engine() { return *engine; }
	engine::PlatformServices &Platform() { return *platform; }
	engine::FakeWallClock &Clock() { return *clock; }
	engine::InMemoryFileStore &Files() { return *files; }
	engine::AnalyticsRecorder &Analytics() { return *analytics; }
	const engine::LogCapture &Log() const { return log; }

	void Step(int frames = 1);
	// A new engine and services over a copy of the saved files (the clock keeps its time);
	// what the next launch of the app would find.
	void Relaunch();
	// The shipped catalogue (the assets folder of the build), read once per test run.
	static std::shared_ptr<const game::GameCatalog> ShippedCatalog();

private:
	void Start(std::map<std::string, std::string, std::less<>> savedFiles, int64_t now);
	void Stop();

	engine::LogCapture log;
	std::unique_ptr<engine::Engine> engine;
	engine::PlatformServices *platform = nullptr;
	engine::FakeWallClock *clock = nullptr;
	engine::InMemoryFileStore *files = nullptr;
	std::shared_ptr<engine::AnalyticsRecorder> analytics;
};

} // namespace test
