// The whole game headless: the bot playing level 1, reported as game seconds per wall
// second (the speed of balance runs and scenario tests), the heap allocations of a frame
// of steady play, the time from nothing to the first frame drawn by the offscreen
// renderer, and the peak memory of a headless run.

#include "bench/AllocationHook.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/shell/RunRecorder.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include <sys/resource.h>

namespace {

engine::Settings Level(int level)
{
	engine::Settings settings;
	settings.headless = true;
	settings.autoplay = true;
	settings.level = level;
	settings.seed = 1;
	settings.assetsRoot = SQUADFALL_BENCH_ASSETS;
	return settings;
}

engine::Settings Level1() { return Level(1); }

void BM_HeadlessLevel(benchmark::State &state)
{
	engine::Log::SetInfoEnabled(false);
	double gameSeconds = 0.0;
	for(auto _ : state)
	{
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(Level1(), "");
		engine::MainLoop loop(*engine);
		const engine::Micros before = engine->Time().GameMicros();
		loop.RunHeadless(60.f, {});
		gameSeconds += static_cast<double>(engine->Time().GameMicros() - before) / 1e6;
		engine.reset();
		engine::Services::ResetAll();
	}
	state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
	long peakKb = 0;
	rusage usage{};
	if(getrusage(RUSAGE_SELF, &usage) == 0)
		peakKb = usage.ru_maxrss;
	state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bot playing level N: after a warm-up well into the fight (pools filled, every kind
// of this level's zombie seen, the squad's weapons firing), every frame of 10 game
// seconds counted on its own. Reports the mean over the window and the worst frame.
void BM_SteadyPlayAllocations(benchmark::State &state)
{
	engine::Log::SetInfoEnabled(false);
	constexpr float kWarmUpSeconds = 20.f;
	constexpr float kWindowSeconds = 10.f;
	int64_t total = 0;
	int64_t worst = 0;
	int64_t frames = 0;
	for(auto _ : state)
	{
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(Level(static_cast<int>(state.range(0))), "");
		engine::MainLoop loop(*engine);
		loop.RunHeadless(kWarmUpSeconds, [&] { return game::HeadlessRunFinished(*engine); });
		const engine::Micros frame = engine->GetSettings().headlessFrameMicros;
		const engine::Micros end = engine->Time().GameMicros() + engine::SecondsToMicros(kWindowSeconds);
		while(engine->Time().GameMicros() < end && !game::HeadlessRunFinished(*engine))
		{
			const int64_t before = bench::AllocationCount();
			engine->StepFrame(frame);
			const int64_t made = bench::AllocationCount() - before;
			total += made;
			worst = std::max(worst, made);
			++frames;
		}
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}
	state.counters["allocs_per_frame"] = frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
	state.counters["max_allocs_in_frame"] = static_cast<double>(worst);
	state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_SteadyPlayAllocations)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bot playing level N to its result, timed in two parts: the level's start (boot,
// load and pool fill, the menu, up to the start of play) and the fight (every frame of
// play to the frame that decides the level; the revive and result screens are not
// fight). The fight is reported as game seconds per wall second and with every
// allocation in it counted, malloc included.
void BM_WholeLevel(benchmark::State &state)
{
	engine::Log::SetInfoEnabled(false);
	using Clock = std::chrono::steady_clock;
	const auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
	double gameSeconds = 0.0;
	double fightSeconds = 0.0;
	double startSeconds = 0.0;
	int64_t allocations = 0;
	int64_t worst = 0;
	int64_t startAllocations = 0;
	for(auto _ : state)
	{
		const auto bootStart = Clock::now();
		const int64_t bootAllocations = bench::AllocationCount();
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(Level(static_cast<int>(state.range(0))), "");
		engine::MainLoop loop(*engine);
		const engine::Micros frame = engine->GetSettings().headlessFrameMicros;
		const engine::Micros limit = engine->Time().GameMicros() + engine::SecondsToMicros(600.f);
		const game::RunRecorder *recorder = game::RunRecorder::Of(*engine);
		const auto running = [&] { return engine->Time().GameMicros() < limit && !game::HeadlessRunFinished(*engine); };
		while(running() && !recorder->Fighting() && !recorder->Decided())
			engine->StepFrame(frame);
		startSeconds += seconds(bootStart);
		startAllocations += bench::AllocationCount() - bootAllocations;
		// A revive's screens stop the fight; play after a revive is fight again.
		while(running())
		{
			const bool fighting = recorder->Fighting();
			const auto frameStart = Clock::now();
			const int64_t made = bench::AllocationCount();
			const engine::Micros gameBefore = engine->Time().GameMicros();
			engine->StepFrame(frame);
			if(!fighting)
				continue;
			const int64_t inFrame = bench::AllocationCount() - made;
			allocations += inFrame;
			worst = std::max(worst, inFrame);
			fightSeconds += seconds(frameStart);
			gameSeconds += static_cast<double>(engine->Time().GameMicros() - gameBefore) / 1e6;
		}
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}
	const double runs = static_cast<double>(state.iterations());
	state.counters["fight_game_s"] = gameSeconds / runs;
	state.counters["fight_x_real_time"] = fightSeconds > 0.0 ? gameSeconds / fightSeconds : 0.0;
	state.counters["start_ms"] = startSeconds * 1e3 / runs;
	state.counters["start_allocs"] = static_cast<double>(startAllocations) / runs;
	state.counters["fight_allocs"] = static_cast<double>(allocations) / runs;
	state.counters["max_allocs_in_frame"] = static_cast<double>(worst);
}
BENCHMARK(BM_WholeLevel)->DenseRange(1, 9)->Unit(benchmark::kMillisecond)->Iterations(3);

// From an empty process state to the first frame of the gameplay scene written by the
// offscreen renderer (engine, registration, services, level load, one frame, PNG).
void BM_StartToFirstFrame(benchmark::State &state)
{
	engine::Log::SetInfoEnabled(false);
	const std::string path = (std::filesystem::temp_directory_path() / "squadfall-bench-first-frame.png").string();
	for(auto _ : state)
	{
		engine::Settings settings = Level1();
		settings.autoplay = false;
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
		engine->StepFrame(20'000);
		benchmark::DoNotOptimize(engine::RenderScreenshot(*engine, path));
		engine.reset();
		engine::Services::ResetAll();
	}
	std::filesystem::remove(path);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
