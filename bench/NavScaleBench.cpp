// How chasing scales with the horde on a 128 x 128-cell level (64 x 64 units at 0.5 per
// cell): every zombie reading the shared flow field, against every zombie running its own
// A* search to the squad in each step. "per_agent" is the time per agent per fixed step;
// the field's must stay flat from 100 to 5,000 agents.
#include "bench/NavChaseWorld.h"
#include "engine/nav/NavPathfinder.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

const Rect kLevel{{0.f, 0.f}, {64.f, 64.f}};
// The horde starts in the far two thirds of the level, away from the squad's corner.
const Rect kHordeArea{{20.f, 1.f}, {63.f, 63.f}};

// Outer walls and rooms with doorways, so paths bend and searches open many cells.
const std::vector<Rect> &LevelWalls()
{
	static const std::vector<Rect> walls{
		{{-1.f, -1.f}, {65.f, 0.5f}}, {{-1.f, 63.5f}, {65.f, 65.f}},
		{{-1.f, -1.f}, {0.5f, 65.f}}, {{63.5f, -1.f}, {65.f, 65.f}},
		{{16.f, 0.f}, {17.f, 28.f}}, {{16.f, 34.f}, {17.f, 64.f}},
		{{32.f, 8.f}, {33.f, 56.f}},
		{{48.f, 0.f}, {49.f, 20.f}}, {{48.f, 26.f}, {49.f, 64.f}},
		{{20.f, 44.f}, {30.f, 45.f}}, {{36.f, 20.f}, {46.f, 21.f}}, {{4.f, 40.f}, {12.f, 42.f}},
	};
	return walls;
}

bool HitsLevelWall(const Rect &area) { return NavChaseWorld::OverlapsAny(LevelWalls(), area); }

const std::array<Vec2, 5> kSquad{{{4.f, 4.f}, {5.f, 4.5f}, {4.5f, 5.5f}, {6.f, 5.f}, {5.f, 6.f}}};

// Time per agent: the iteration's time divided by the agents it served.
benchmark::Counter PerAgent(double agentsPerIteration)
{
	return benchmark::Counter(
		agentsPerIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One 20 ms frame (one fixed step) of the horde chasing on the shared field.
void BM_ChaseFlowField(benchmark::State &state)
{
	const int64_t count = state.range(0);
	NavChaseWorld world(11, kLevel, HitsLevelWall, kSquad);
	world.AddHorde(count, kHordeArea);
	// The squad walks a small square, so the field is rebuilt at its bounded rate as in play.
	int64_t frame = 0;
	auto step = [&] {
		const Vec2 offset{(frame / 25) % 2 == 0 ? 0.6f : 0.f, (frame / 50) % 2 == 0 ? 0.6f : 0.f};
		for(size_t m = 0; m < world.Squad().size(); ++m)
			world.Squad()[m]->GetTransform().SetPosition(kSquad[m] + offset);
		world.Step();
		++frame;
	};
	for(int i = 0; i < 20; ++i)
		step();
	const int64_t searchesBefore = world.Nav().SearchCount();
	const int64_t buildsBefore = world.Nav().FieldBuildCount();
	for(auto _ : state)
		step();
	state.counters["agents"] = static_cast<double>(count);
	state.counters["per_agent"] = PerAgent(static_cast<double>(count));
	state.counters["searches"] = static_cast<double>(world.Nav().SearchCount() - searchesBefore);
	state.counters["field_builds"] = static_cast<double>(world.Nav().FieldBuildCount() - buildsBefore);
}
// A fixed 100 frames, so every run includes the field's rebuilds (every 0.2 s while the squad moves).
BENCHMARK(BM_ChaseFlowField)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(100)->Unit(benchmark::kMillisecond);

// The same horde on the same grid, each zombie searching its own A* path to its squad
// member every step: what chasing would cost without the shared field. One iteration is
// one agent's search (the horde taken in turn), so a run stays short; "step" is what a
// whole step of the horde costs at that rate.
void BM_ChasePerAgentAStar(benchmark::State &state)
{
	const int64_t count = state.range(0);
	NavChaseWorld world(11, kLevel, HitsLevelWall, kSquad);
	const std::vector<Vec2> horde = world.AddHorde(count, kHordeArea);
	const engine::NavGrid &grid = world.Nav().Grid();
	std::vector<engine::NavCell> starts;
	for(const Vec2 &p : horde)
		starts.push_back(grid.WorldToCell(p));
	std::vector<engine::NavCell> goals;
	for(const Vec2 &p : kSquad)
		goals.push_back(grid.WorldToCell(p));
	engine::NavPathfinder search;
	std::vector<engine::NavCell> path;
	int64_t found = 0;
	size_t next = 0;
	for(auto _ : state)
	{
		found += search.FindPath(grid, starts[next], goals[next % goals.size()], path).found;
		next = (next + 1) % starts.size();
	}
	benchmark::DoNotOptimize(found);
	state.counters["agents"] = static_cast<double>(count);
	state.counters["per_agent"] = PerAgent(1.0);
	state.counters["step"] = PerAgent(1.0 / static_cast<double>(count));
}
BENCHMARK(BM_ChasePerAgentAStar)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
