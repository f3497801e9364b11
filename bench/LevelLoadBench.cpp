// Loading the largest shipped level: reading and validating its file, then building all
// of its objects with the path grid scan, against building only its walls and the grid
// (the bare physics and path-finding cost every level pays).

#include "game/level/LevelFile.h"
#include "game/level/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

// Both benchmarks also spell out Level_8 in the name they pass to Parse, so a new number has to be
// changed there too.
constexpr int kLargestLevel = 8;

std::string LevelText()
{
	engine::Resources::SetRoot(SQUADFALL_BENCH_ASSETS);
	// A failed read becomes empty text here; the callers only check whether parsing produced a
	// level.
	return engine::Resources::ReadText(game::LevelFile::ResourcePath(kLargestLevel) + ".json").value_or("");
}

// One engine with just physics and navigation, made anew in each iteration so that no objects
// carry over from the last load.
struct World {
	World()
	{
		engine.AddSystem<engine::PhysicsWorld>();
		engine.AddSystem<engine::NavSystem>();
	}
	// This body runs before the members are destroyed, so the services are reset while the engine
	// still exists.
	~World() { engine::Services::ResetAll(); }
	engine::Engine engine;
};

// The file is read once before the loop, so disk time is left out; parsing, building, the first
// frame and the World's own setup and teardown are all timed.
void BM_LevelLoadWhole(benchmark::State &state)
{
	engine::Log::SetConsoleEnabled(false);
	const std::string text = LevelText();
	for(auto _ : state)
	{
		World world;
		const game::LevelFile::Result result = game::LevelFile::Parse(text, "Levels/Level_8.json");
		if(!result.level)
		{
			state.SkipWithError("the level did not read");
			break;
		}
		engine::GameObject &root = game::LevelLoader::Build(world.engine.GetScene(), *result.level);
		world.engine.StepFrame(20'000);
		benchmark::DoNotOptimize(&root);
	}
}
BENCHMARK(BM_LevelLoadWhole)->Unit(benchmark::kMillisecond);

// Parsing happens before the loop here, so unlike the whole load this time contains none of it.
void BM_LevelLoadWallsAndGridOnly(benchmark::State &state)
{
	engine::Log::SetConsoleEnabled(false);
	const std::optional<game::LevelData> level = game::LevelFile::Parse(LevelText(), "Levels/Level_8.json").level;
	if(!level)
	{
		state.SkipWithError("the level did not read");
		return;
	}
	for(auto _ : state)
	{
		World world;
		engine::Scene &scene = world.engine.GetScene();
		engine::GameObject &root = scene.CreateObject("Level");
		for(const game::MapWall &wall : level->walls)
		{
			engine::GameObject &object = scene.CreateObject("Wall", &root);
			// The collider is the wall's bounding box: bounds from (2, 3) to (6, 4) give a 4 by 1
			// box centred on (4, 3.5).
			const engine::Rect bounds = wall.shape.Bounds();
			object.GetTransform().SetPosition(bounds.Centre());
			object.AddComponent<engine::BoxCollider2D>(engine::Vec2{bounds.Width(), bounds.Height()});
		}
		std::vector<game::MapShape> shapes;
		for(const game::MapWall &wall : level->walls)
			shapes.push_back(wall.shape);
		// The query tests the walls' own shapes rather than their bounding boxes. It holds shapes
		// by reference, so the list must stay alive for as long as the query can be called.
		world.engine.FindSystem<engine::NavSystem>()->SetLevel(level->cameraBounds.AsRect(),
			[&shapes](const engine::Rect &cell) {
				// Stops at the first overlap, so a free cell costs the most: it is tested against
				// every wall.
				for(const game::MapShape &shape : shapes)
					if(shape.Overlaps(cell))
						return true;
				return false;
			},
			level->navCellSize);
		world.engine.StepFrame(20'000);
		benchmark::DoNotOptimize(&root);
	}
}
BENCHMARK(BM_LevelLoadWallsAndGridOnly)->Unit(benchmark::kMillisecond);

} // namespace
