/*
 * Builds and tears down an engine whose files and clock are held in memory, so a test can play
 * several launches of the app. Start wires the clock, file store, platform services, analytics and
 * save service in that order, each needing an earlier one. Relaunch is a Stop and a Start with the
 * saved files and time carried over.
 */
#include "support/DataTestEngine.h"

#include "game/data/DataFolder.h"
#include "game/data/GameCatalog.h"
#include "game/framework/SaveGameManager.h"

#include "engine/data/Resources.h"
#include "engine/scene/Services.h"

#include <gtest/gtest.h>

namespace test {

DataTestEngine::DataTestEngine()
{
	engine::Log::SetConsoleEnabled(false);
	Start({}, engine::FakeWallClock().NowEpochSeconds());
}

DataTestEngine::~DataTestEngine()
{
	Stop();
	engine::Log::ResetOnce();
	engine::Log::SetConsoleEnabled(true);
}

void DataTestEngine::Start(std::map<std::string, std::string, std::less<>> savedFiles, int64_t now)
{
	engine::Settings settings;
	settings.headless = true;
	settings.seed = 1;
	settings.audio = false;
	engine = std::make_unique<engine::Engine>(settings);

	auto ownClock = std::make_unique<engine::FakeWallClock>(now);
	auto ownFiles = std::make_unique<engine::InMemoryFileStore>(*ownClock);
	for(const auto &[name, bytes] : savedFiles)
		ownFiles->Put(name, bytes);
	// Plain pointers are taken before the moves below give ownership to the platform services;
	// Stop nulls them because the objects go with the engine.
	clock = ownClock.get();
	files = ownFiles.get();
	engine::PlatformOptions options;
	options.wallClock = std::move(ownClock);
	options.files = std::move(ownFiles);
	options.fetchOnEngineClock = true;
	platform = &engine->AddSystem<engine::PlatformServices>(*engine, std::move(options));
	// A fresh recorder for each start, so events from before a relaunch are no longer seen through
	// Analytics().
	analytics = std::make_shared<engine::AnalyticsRecorder>();
	platform->Analytics().AddSink(analytics);
	game::SaveGameManager::I().Configure(platform->Files(), platform->InstallId());
}

void DataTestEngine::Stop()
{
	engine.reset();
	engine::Services::ResetAll();
	platform = nullptr;
	clock = nullptr;
	files = nullptr;
}

void DataTestEngine::Step(int frames)
{
	for(int i = 0; i < frames; ++i)
		engine->StepFrame(20'000);
}

void DataTestEngine::Relaunch()
{
	// Time and files are copied out first, since Stop destroys the objects holding them.
	const int64_t now = clock->NowEpochSeconds();
	std::map<std::string, std::string, std::less<>> saved = files->Files();
	Stop();
	Start(std::move(saved), now);
}

std::shared_ptr<const game::GameCatalog> DataTestEngine::ShippedCatalog()
{
	// The static runs the load once, so a load error fails only the test that asks first; later
	// callers get the same result.
	static const std::shared_ptr<const game::GameCatalog> catalog = [] {
		std::vector<std::string> errors;
		auto loaded = game::GameCatalog::Load(game::DataFolder(engine::Resources::Root()), errors);
		EXPECT_TRUE(errors.empty()) << (errors.empty() ? std::string() : errors.front());
		return loaded;
	}();
	return catalog;
}

} // namespace test
