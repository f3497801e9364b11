// Waiting routines at the scale of a busy level: one runner resuming 10,000 routines,
// and a whole engine frame with the same routines spread over 1,000 components.

#include "bench/AllocationHook.h"

#include "engine/core/Clock.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr engine::Micros kFrame = 20'000;
constexpr int kWaitKinds = 50;

int64_t resumes = 0;

// Waits of 20 ms to 1 s, so about one routine in eleven wakes in a frame, as timers,
// cooldowns and attack loops of a level do.
float SpreadWait(int i)
{
	return 0.02f * static_cast<float>(1 + i % kWaitKinds);
}

engine::Routine Waiter(float seconds)
{
	for(;;)
	{
		co_await engine::WaitSeconds(seconds);
		++resumes;
	}
}

engine::Routine EveryFrame()
{
	for(;;)
	{
		co_await engine::NextFrame();
		++resumes;
	}
}

// The runner alone: each iteration advances the clock one frame and runs one pass.
template<bool kAllWake>
void RunnerPass(benchmark::State &state)
{
	const int count = static_cast<int>(state.range(0));
	engine::FrameClock clock;
	engine::RoutineRunner runner(clock);
	for(int i = 0; i < count; ++i)
		runner.Start(kAllWake ? EveryFrame() : Waiter(SpreadWait(i)));
	for(int i = 0; i < 2 * kWaitKinds; ++i)
	{
		clock.BeginFrame(kFrame);
		runner.Resume();
	}
	resumes = 0;
	const bench::AllocationTally allocations;
	for(auto _ : state)
	{
		clock.BeginFrame(kFrame);
		runner.Resume();
	}
	allocations.Report(state);
	state.counters["resumes_per_pass"] =
		benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}

void BM_RoutineResume(benchmark::State &state) { RunnerPass<false>(state); }
void BM_RoutineResumeAllWake(benchmark::State &state) { RunnerPass<true>(state); }

// Starts its share of the routines when it starts, like a zombie's attack and
// effect loops.
class RoutineOwner final : public engine::Component {
public:
	RoutineOwner(int first, int count) : first(first), count(count) {}

protected:
	void OnStart() override
	{
		for(int i = first; i < first + count; ++i)
			StartRoutine(Waiter(SpreadWait(i)));
	}

private:
	int first;
	int count;
};

// A whole frame of an engine with no systems: range(0) routines on range(1) components.
void BM_RoutineFrame(benchmark::State &state)
{
	const int routines = static_cast<int>(state.range(0));
	const int owners = static_cast<int>(state.range(1));
	const int each = routines / owners;
	engine::Engine engine;
	for(int i = 0; i < owners; ++i)
		engine.GetScene().CreateObject("owner").AddComponent<RoutineOwner>(i * each, each);
	for(int i = 0; i < 2 * kWaitKinds; ++i)
		engine.StepFrame(kFrame);
	resumes = 0;
	const bench::AllocationTally allocations;
	for(auto _ : state)
		engine.StepFrame(kFrame);
	allocations.Report(state);
	state.counters["resumes_per_frame"] =
		benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_RoutineResume)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineResumeAllWake)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineFrame)->Args({10'000, 1'000})->Unit(benchmark::kMicrosecond);
