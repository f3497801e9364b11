// Skeletal animation at the scale of a crowded level: 500 humanoid rigs, each running
// a leg loop on track 0 and a shoot loop with events on track 1, advanced by the
// animation system in whole engine frames.

#include "bench/AllocationHook.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/anim/rigs/HumanoidRig.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// In microseconds: 20 ms a frame, or 50 frames per game second.
constexpr engine::Micros kFrame = 20'000;

// Kept at namespace scope so that the event callback can count without capturing anything.
int64_t shots = 0;

engine::ClipTable BenchClips()
{
	engine::ClipTable table;
	engine::ClipDesc run;
	run.name = "run";
	run.duration = 0.5f;
	run.presets.push_back({engine::PresetKind::WalkCycle, {"legL", "legR", "armR", "armL"}, 30.f});
	engine::ClipPreset bob{engine::PresetKind::Bob, {"hips"}, 0.03f};
	bob.cycles = 2;
	run.presets.push_back(bob);
	table.clips.push_back(run);
	engine::ClipDesc shoot;
	shoot.name = "shoot";
	shoot.duration = 0.33f;
	shoot.presets.push_back({engine::PresetKind::Recoil, {"weaponR"}, 0.05f, 8.f});
	engine::ClipPreset flash{engine::PresetKind::Flash, {"muzzle"}};
	flash.end = 0.06f;
	shoot.presets.push_back(flash);
	shoot.events.push_back({"shoot", 0.f});
	table.clips.push_back(shoot);
	return table;
}

// Builds the rigs, runs some untimed frames, then clears the counts and times whole frames, so
// setup stays out of the results.
void BM_AnimatedRigs(benchmark::State &state)
{
	const int count = static_cast<int>(state.range(0));
	engine::Log::SetConsoleEnabled(false);
	const engine::ClipTable clips = BenchClips();
	engine::HumanoidParams params;
	params.look.name = "bench";
	// Only the address is stored here, so the table has to outlive its users; it is declared
	// before the engine and therefore destroyed after it.
	params.look.clips = &clips;
	const std::optional<engine::SkeletonData> data = engine::BuildHumanoid(params);
	if(!data)
	{
		state.SkipWithError("the bench rig did not build");
		return;
	}
	engine::Engine engine;
	engine.AddSystem<engine::AnimationSystem>();
	for(int i = 0; i < count; ++i)
	{
		engine::GameObject &object = engine.GetScene().CreateObject("rig");
		auto &rig = object.AddComponent<engine::SkeletonRenderer>(*data);
		// Spread phases so loop ends and events fall on different frames.
		rig.State().SetAnimation(0, "run", true).trackTime = 0.01f * static_cast<float>(i % 50);
		engine::TrackEntry &shoot = rig.State().SetAnimation(1, "shoot", true);
		// Offsets run from 0 to 49 * 0.0066 = 0.3234 s, just inside the 0.33 s clip, as the run
		// offsets stop at 0.49 s of 0.5 s. With 500 rigs, ten share each phase.
		shoot.trackTime = 0.0066f * static_cast<float>(i % 50);
		shoot.onEvent = [](std::string_view) { ++shots; };
	}
	for(int i = 0; i < 10; ++i)
		engine.StepFrame(kFrame);
	// The warm-up frames may already have fired events, which would inflate shots_per_frame.
	shots = 0;
	const bench::AllocationTally allocations;
	for(auto _ : state)
		engine.StepFrame(kFrame);
	allocations.Report(state);
	state.counters["shots_per_frame"] = benchmark::Counter(static_cast<double>(shots), benchmark::Counter::kAvgIterations);
	// The two flags together give elapsed time divided by iterations times count: frames of 5 ms
	// with 500 rigs come to 10 microseconds per rig.
	state.counters["us_per_rig"] = benchmark::Counter(static_cast<double>(count),
		benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
	engine::Log::SetConsoleEnabled(true);
}

} // namespace

BENCHMARK(BM_AnimatedRigs)->Arg(500)->Unit(benchmark::kMicrosecond);
