// The engine loop's steady frame: after five seconds of warm-up, a frame of 200 busy
// objects with physics, contacts, routines, tweens, the camera and the null renderer
// should make no heap allocation.

#include "bench/AllocationHook.h"

#include "support/SteadyArena.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr engine::Micros kFrame = 20'000;

void BM_SteadyFrameAllocations(benchmark::State &state)
{
	engine::Log::SetConsoleEnabled(false);
	engine::Settings settings;
	settings.headless = true;
	settings.audio = false;
	settings.seed = 1;
	{
		engine::Engine engine(settings);
		const test::SteadyArena arena(engine, static_cast<int>(state.range(0)));
		while(engine.Time().GameMicros() < 5'000'000)
			engine.StepFrame(kFrame);
		const bench::AllocationTally allocations;
		for(auto _ : state)
			engine.StepFrame(kFrame);
		allocations.Report(state);
		state.counters["pairs"] = static_cast<double>(arena.Physics().TouchingPairCount());
	}
	engine::Log::SetConsoleEnabled(true);
}

} // namespace

BENCHMARK(BM_SteadyFrameAllocations)->Arg(200)->Unit(benchmark::kMicrosecond);
