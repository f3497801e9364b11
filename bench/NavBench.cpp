// Path-finding costs: one flow-field rebuild over a walled arena, and one fixed step of a
// horde steering on the shared field (constant work per agent is the promise).
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavBody.h"
#include "engine/nav/NavDestinationSetter.h"
#include "engine/nav/NavFlowField.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

bool HitsArenaWall(const Rect &area)
{
	const std::vector<Rect> &walls = ArenaWalls();
	return std::any_of(walls.begin(), walls.end(), [&](const Rect &w) {
		return w.min.x < area.max.x && area.min.x < w.max.x && w.min.y < area.max.y && area.min.y < w.max.y;
	});
}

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

// A body that only takes the velocity, so the step measures navigation alone.
class StillBody : public engine::Component, public engine::NavBody {
public:
	Vec2 Position() const override { return Owner().GetTransform().Position().XY(); }
	void SetVelocity(Vec2 v) override { velocity = v; }

private:
	Vec2 velocity;
};

void BM_HordeSteer(benchmark::State &state)
{
	engine::Log::SetConsoleEnabled(false);
	engine::Settings settings;
	settings.headless = true;
	settings.seed = 7;
	engine::Engine engine(settings);
	engine::NavSystem &nav = engine.AddSystem<engine::NavSystem>();
	nav.SetLevel(kArena, HitsArenaWall);
	std::vector<engine::GameObject *> members;
	for(const Vec2 &position : kMembers)
	{
		engine::GameObject &member = engine.GetScene().CreateObject("member");
		member.GetTransform().SetPosition(position);
		member.AddComponent<engine::NavGoal>();
		members.push_back(&member);
	}
	engine::RandomStream &random = engine.Random(engine::RandomStreamId::Gameplay);
	const int64_t count = state.range(0);
	for(int64_t i = 0; i < count; ++i)
	{
		engine::GameObject &zombie = engine.GetScene().CreateObject("zombie");
		Vec2 position;
		do
			position = {random.Range(1.f, 59.f), random.Range(1.f, 39.f)};
		while(nav.Grid().IsBlocked(nav.Grid().WorldToCell(position)));
		zombie.GetTransform().SetPosition(position);
		zombie.AddComponent<StillBody>();
		zombie.AddComponent<engine::NavAgent>().maxSpeed = 1.5f;
		zombie.AddComponent<engine::NavDestinationSetter>().SetTarget(
			members[static_cast<size_t>(i) % members.size()]->GetHandle());
	}
	// Warm up: starts, the first field, buffers at their working size.
	for(int i = 0; i < 20; ++i)
		engine.StepFrame(20'000);
	for(auto _ : state)
		engine.StepFrame(20'000);
	state.SetItemsProcessed(state.iterations() * count);
	state.counters["searches"] = static_cast<double>(nav.SearchCount());
	engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_HordeSteer)->Arg(100)->Arg(400);

} // namespace
