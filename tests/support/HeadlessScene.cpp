/*
 * Runs a bare engine with only the tween system added, for tests that need a scene but not the
 * game. The timed runs compute a target on the engine's clock and step whole frames until it is
 * reached.
 */
#include "support/HeadlessScene.h"

#include "engine/scene/Services.h"
#include "engine/tween/TweenSystem.h"

namespace test {

namespace {
engine::Settings HeadlessSettings(uint64_t seed)
{
	engine::Settings settings;
	settings.headless = true;
	settings.seed = seed;
	settings.audio = false;
	return settings;
}
} // namespace

HeadlessScene::HeadlessScene(uint64_t seed)
{
	engine::Log::SetConsoleEnabled(false);
	engine = std::make_unique<engine::Engine>(HeadlessSettings(seed));
	engine->AddSystem<engine::TweenSystem>();
}

HeadlessScene::~HeadlessScene()
{
	// The engine is destroyed before the services are cleared and console logging returns.
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	engine::Log::SetConsoleEnabled(true);
}

void HeadlessScene::RunFrames(int frames)
{
	for(int i = 0; i < frames; ++i)
		Step();
}

void HeadlessScene::RunSeconds(double gameSeconds)
{
	const engine::Micros target = engine->Time().GameMicros() + engine::SecondsToMicros(gameSeconds);
	for(int guard = 0; engine->Time().GameMicros() < target && guard < 10'000'000; ++guard)
		Step();
}

void HeadlessScene::RunRealSeconds(double seconds)
{
	const engine::Micros target = engine->Time().RealMicros() + engine::SecondsToMicros(seconds);
	// No frame limit here, since real time advances even at time scale 0.
	while(engine->Time().RealMicros() < target)
		Step();
}

} // namespace test
