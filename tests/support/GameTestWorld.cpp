/*
 * Builds a headless game engine on a fake clock and in-memory files, then drives it in fixed
 * 20,000-microsecond frames. Construction creates the engine, registers the game, builds its
 * services, attaches the injector and runs one frame, so a test starts with time already advanced.
 * Taps go through the injector and need a later step to land. Log and service state is reached
 * through static calls, so teardown resets it for the next world.
 */
#include "support/GameTestWorld.h"

#include "game/shell/GameRegistration.h"
#include "game/shell/ServiceRoot.h"

#include "engine/input/InputInjector.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"
#include "engine/ui/UiSystem.h"

namespace test {

GameTestWorld::GameTestWorld(uint64_t seed)
{
	engine::Log::SetConsoleEnabled(false);
	engine::Settings settings;
	settings.headless = true;
	settings.seed = seed;
	settings.audio = false;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;

	engine::RunMode mode;
	mode.customisePlatform = [this](engine::PlatformOptions &options) {
		auto ownClock = std::make_unique<engine::FakeWallClock>();
		auto ownFiles = std::make_unique<engine::InMemoryFileStore>(*ownClock);
		// Raw pointers are taken before the moves below, which hand ownership to the options and
		// leave the local pointers null.
		clock = ownClock.get();
		files = ownFiles.get();
		options.wallClock = std::move(ownClock);
		options.files = std::move(ownFiles);
		options.analyticsFile = false;
		options.fetchOnEngineClock = true;
	};
	engine = engine::MainLoop::CreateEngine(settings, mode);
	game::Register(*engine);
	game::ServiceRoot::Build(*engine);
	input = std::make_unique<engine::InputInjector>(*engine);
	Step();
}

GameTestWorld::~GameTestWorld()
{
	// The injector was built on the engine, so it goes first; services are reset once the engine
	// is gone.
	input.reset();
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	engine::Log::SetConsoleEnabled(true);
}

engine::PhysicsWorld &GameTestWorld::Physics()
{
	return *engine->FindSystem<engine::PhysicsWorld>();
}

engine::NavSystem &GameTestWorld::Nav()
{
	return *engine->FindSystem<engine::NavSystem>();
}

engine::PlatformServices &GameTestWorld::Platform()
{
	return *engine::PlatformServices::Of(*engine);
}

void GameTestWorld::Step(int frames)
{
	for(int i = 0; i < frames; ++i)
		engine->StepFrame(20'000);
}

void GameTestWorld::RunSeconds(double gameSeconds)
{
	// The target counts from the current game time. At time scale 1, 0.05 s is 50,000
	// microseconds, so three frames run and time advances 60,000.
	const engine::Micros target = engine->Time().GameMicros() + engine::SecondsToMicros(gameSeconds);
	for(int guard = 0; engine->Time().GameMicros() < target && guard < 1'000'000; ++guard)
		Step();
}

bool GameTestWorld::TapShown(std::string_view path)
{
	const engine::UiSystem *ui = engine->FindSystem<engine::UiSystem>();
	const engine::GameObject *button = ui ? ui->Find(path) : nullptr;
	const std::optional<engine::Rect> rect = ui ? ui->ScreenRectOf(path) : std::nullopt;
	// Without a UI system both lookups are empty, which also ends here.
	if(!button || !button->ActiveInHierarchy() || !rect)
		return false;
	input->Tap(rect->Centre());
	return true;
}

void GameTestWorld::RunRealSeconds(double seconds)
{
	const engine::Micros target = engine->Time().RealMicros() + engine::SecondsToMicros(seconds);
	while(engine->Time().RealMicros() < target)
		Step();
}

} // namespace test
