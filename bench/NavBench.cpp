// Path-finding costs: one flow-field rebuild over a walled arena, and one fixed step of a
// horde steering on the shared field (constant work per agent is the promise).
#include "bench/NavChaseWorld.h"
#include "engine/nav/NavFlowField.h"
#include "engine/nav/NavSystem.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;

const Rect kArena{{0.f, 0.f}, {60.f, 40.f}};

// The arena's outer walls and a few blocks inside, like a room of a level.
const std::vector<Rect> &ArenaWalls()
{
	static const std::vector<Rect> walls{
		{{-1.f, -1.f}, {61.f, 0.5f}}, {{-1.f, 39.5f}, {61.f, 41.f}},
		{{-1.f, -1.f}, {0.5f, 41.f}}, {{59.5f, -1.f}, {61.f, 41.f}},
		{{10.f, 8.f}, {12.f, 30.f}}, {{20.f, 5.f}, {40.f, 7.f}}, {{25.f, 15.f}, {35.f, 25.f}},
		{{45.f, 10.f}, {47.f, 35.f}}, {{15.f, 33.f}, {40.f, 34.f}},
	};
	return walls;
}

bool HitsArenaWall(const Rect &area) { return NavChaseWorld::OverlapsAny(ArenaWalls(), area); }

const std::array<Vec2, 5> kMembers{{{5.f, 5.f}, {6.f, 5.5f}, {5.5f, 6.5f}, {30.f, 30.f}, {52.f, 20.f}}};

void BM_FlowFieldRebuild(benchmark::State &state)
{
	engine::NavGrid grid;
	grid.Scan(kArena, HitsArenaWall);
	std::vector<int> goals;
	for(const Vec2 &member : kMembers)
		goals.push_back(grid.Index(grid.WorldToCell(member)));
	engine::NavFlowField field;
	for(auto _ : state)
	{
		field.Build(grid, goals);
		benchmark::DoNotOptimize(field.Distance(0));
	}
	state.counters["cells"] = static_cast<double>(grid.CellCount());
}
BENCHMARK(BM_FlowFieldRebuild);

void BM_HordeSteer(benchmark::State &state)
{
	NavChaseWorld world(7, kArena, HitsArenaWall, kMembers);
	const int64_t count = state.range(0);
	world.AddHorde(count, {{1.f, 1.f}, {59.f, 39.f}});
	// Warm up: starts, the first field, buffers at their working size.
	for(int i = 0; i < 20; ++i)
		world.Step();
	for(auto _ : state)
		world.Step();
	state.SetItemsProcessed(state.iterations() * count);
	state.counters["searches"] = static_cast<double>(world.Nav().SearchCount());
}
BENCHMARK(BM_HordeSteer)->Arg(100)->Arg(400);

} // namespace
