// A horde of real zombies chasing a squad of 16 on the largest shipped level, next to a
// bare Box2D world holding the same walls and the same bodies, measured in the same run:
// after each game step every bare body takes the velocity its zombie has just been given,
// so both worlds move the same crowd the same way. The difference is the game's own cost
// of a zombie (targeting, steering on the shared field, attacks, animation choice, health
// bar), which must stay flat per zombie as the horde grows.

#include "bench/AllocationHook.h"
#include "support/GameTestWorld.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tags.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/LevelFile.h"
#include "game/level/ZombieModeManager.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLevel = 8;
constexpr int kSquad = 16;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 100;
constexpr float kStep = 0.02f;

std::optional<game::LevelData> ReadLevel()
{
	engine::Resources::SetRoot(SQUADFALL_BENCH_ASSETS);
	const std::string path = game::LevelFile::ResourcePath(kLevel) + ".json";
	return game::LevelFile::Parse(engine::Resources::ReadText(path).value_or(""), path).level;
}

// The zombies' world: the level's walls and path grid, the pool, the level controller and
// the squad as 16 kinematic goals at the level's first player point.
struct GameHorde {
	explicit GameHorde(const game::LevelData &level)
	{
		if(auto *render = world.Engine().FindSystem<engine::RenderSystem>())
			render->SetDrawFrames(false);   // as in a headless run: the bare world draws nothing either
		for(const game::MapWall &wall : level.walls)
		{
			engine::GameObject &object = world.Create("Wall");
			object.SetLayer(engine::Layers::NameToLayer("Wall"));
			const engine::Rect bounds = wall.shape.Bounds();
			object.GetTransform().SetPosition(bounds.Centre());
			object.AddComponent<engine::BoxCollider2D>(engine::Vec2{bounds.Width(), bounds.Height()});
			walls.push_back(bounds);
		}
		world.Nav().SetLevel(level.cameraBounds.AsRect(),
			[this](const engine::Rect &cell) {
				for(const engine::Rect &wall : walls)
					if(wall.Overlaps(cell))
						return true;
				return false;
			},
			level.navCellSize);
		pool = &world.Create("Pool").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		controller = &world.Create("Level").AddComponent<game::ZombieModeManager>();
		const engine::Vec2 start = level.phaseManager.listPosSpawPlayer.empty()
			? level.cameraBounds.AsRect().Centre()
			: level.phaseManager.listPosSpawPlayer.front();
		for(int i = 0; i < kSquad; ++i)
		{
			engine::GameObject &member = world.Create("Member");
			member.SetTag("Player");
			member.SetLayer(engine::Layers::NameToLayer("CharacterMain"));
			member.GetTransform().SetPosition(
				start + engine::Vec2{static_cast<float>(i % 4) * 0.7f - 1.05f, static_cast<float>(i / 4) * 0.7f - 1.05f});
			member.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
			member.AddComponent<engine::CircleCollider2D>(0.3f);
			member.AddComponent<engine::NavGoal>();
			controller->listCharacterAliveTrans.push_back(&member.GetTransform());
			squad.push_back(member.GetTransform().Position().XY());
		}
		world.Step();
	}

	// Spread over the open floor on a lattice of free path cells at least 6 units from the
	// squad, evenly through the level, so that the chase lasts the whole measurement and
	// no two bodies start inside each other.
	void Spawn(int count)
	{
		const engine::NavGrid &grid = world.Nav().Grid();
		// Capsules are at most 0.5 wide and 1.2 tall: a lattice of 0.6 by 1.3 units keeps them apart.
		const engine::Rect &area = grid.Bounds();
		std::vector<engine::Vec2> free;
		for(float y = area.min.y + 0.65f; y < area.max.y; y += 1.3f)
			for(float x = area.min.x + 0.3f; x < area.max.x; x += 0.6f)
				if(const engine::Vec2 at{x, y}; !grid.IsBlocked(grid.WorldToCell(at)) && (at - squad.front()).Length() > 6.f)
					free.push_back(at);
		for(int i = 0; i < count && i < static_cast<int>(free.size()); ++i)
		{
			const engine::Vec2 at = free[(static_cast<size_t>(i) * free.size()) / static_cast<size_t>(count)];
			engine::GameObject *object = pool->GetObject(game::NamePrefabPool::ZombieNormal, engine::Vec3(at, 0.f));
			auto *zombie = object ? object->GetComponent<game::ZombieBase>() : nullptr;
			if(!zombie)
				continue;
			zombie->SpawInRoom(nullptr, 1.f, false, false, 0);
			zombies.push_back(object->GetComponent<engine::Rigidbody2D>());
		}
	}

	test::GameTestWorld world{7};
	game::PoolingManager *pool = nullptr;
	game::ZombieModeManager *controller = nullptr;
	std::vector<engine::Rect> walls;
	std::vector<engine::Vec2> squad;
	std::vector<engine::Rigidbody2D *> zombies;
};

// The bare world: the same walls as static boxes, the squad as kinematic discs, and each
// zombie's capsule (one convex outline, as the engine builds it) on a dynamic body
// with the same mass spread over the shapes by area, the same damping, no rotation and
// no friction. The mass is set as the engine sets it: Box2D leaves a dynamic body whose
// shapes have no density without mass, and contacts between such bodies push nothing.
struct BareHorde {
	explicit BareHorde(const GameHorde &game) : world(b2Vec2(0.f, 0.f))
	{
		// The engine's world settings: nothing sleeps, no time-of-impact pass.
		world.SetAllowSleeping(false);
		world.SetContinuousPhysics(false);
		for(const engine::Rect &wall : game.walls)
		{
			b2BodyDef def;
			def.position.Set(wall.Centre().x, wall.Centre().y);
			b2Body *body = world.CreateBody(&def);
			b2PolygonShape box;
			box.SetAsBox(wall.Width() * 0.5f, wall.Height() * 0.5f);
			body->CreateFixture(&box, 0.f);
		}
		for(const engine::Vec2 &p : game.squad)
		{
			b2BodyDef def;
			def.type = b2_kinematicBody;
			def.position.Set(p.x, p.y);
			b2CircleShape disc;
			disc.m_radius = 0.3f;
			world.CreateBody(&def)->CreateFixture(&disc, 0.f);
		}
		for(const engine::Rigidbody2D *zombie : game.zombies)
		{
			const engine::CapsuleCollider2D *capsule = zombie->Owner().GetComponent<engine::CapsuleCollider2D>();
			const engine::Vec2 size = capsule ? capsule->Size() : engine::Vec2{0.5f, 1.2f};
			const engine::Vec2 offset = capsule ? capsule->Offset() : engine::Vec2{0.f, 0.6f};
			b2BodyDef def;
			def.type = b2_dynamicBody;
			def.fixedRotation = true;
			def.linearDamping = 4.f;
			def.position.Set(zombie->Position().x, zombie->Position().y);
			b2Body *body = world.CreateBody(&def);
			// The capsule's one outline, as the engine gives it to its world.
			const auto outline = engine::CapsuleCollider2D::Outline(size, engine::CapsuleDirection::Vertical, offset);
			std::array<b2Vec2, engine::CapsuleCollider2D::kOutlineCorners> corners;
			for(size_t c = 0; c < corners.size(); ++c)
				corners[c].Set(outline[c].x, outline[c].y);
			b2PolygonShape shape;
			shape.Set(corners.data(), static_cast<int32>(corners.size()));
			b2FixtureDef fixture;
			fixture.friction = 0.f;
			fixture.shape = &shape;
			body->CreateFixture(&fixture);
			for(b2Fixture *f = body->GetFixtureList(); f; f = f->GetNext())
				f->SetDensity(1.f);
			body->ResetMassData();
			b2MassData mass;
			body->GetMassData(&mass);
			const float scale = mass.mass > 0.f ? zombie->Mass() / mass.mass : 1.f;
			mass.mass *= scale;
			mass.I *= scale;
			body->SetMassData(&mass);
			bodies.push_back(body);
		}
	}

	// Each body takes the velocity and position its zombie has now, so the two crowds
	// never drift apart.
	void Follow(const GameHorde &game)
	{
		for(size_t i = 0; i < bodies.size(); ++i)
		{
			const engine::Vec2 v = game.zombies[i]->Velocity();
			const engine::Vec2 p = game.zombies[i]->Position();
			bodies[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
			bodies[i]->SetTransform(b2Vec2(p.x, p.y), 0.f);
		}
	}

	b2World world;
	std::vector<b2Body *> bodies;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ZombieHorde(benchmark::State &state)
{
	engine::Log::SetConsoleEnabled(false);
	const std::optional<game::LevelData> level = ReadLevel();
	if(!level)
	{
		state.SkipWithError("the level did not read");
		return;
	}
	const int count = static_cast<int>(state.range(0));
	double gameSeconds = 0.0;
	double bareSeconds = 0.0;
	double allocations = 0.0;
	size_t spawned = 0;
	for(auto _ : state)
	{
		state.PauseTiming();
		GameHorde game(*level);
		game.Spawn(count);
		// The bare crowd is built with the zombies and follows them from the first step,
		// so both worlds have made and dropped the same contacts when the measurement
		// starts. The warm-up sees them risen and chasing, the flow field built and every
		// list at its working size.
		BareHorde bare(game);
		// Each step the bare world takes the zombies' state before the game steps, so that
		// it steps from the state the game stepped from. Taken straight before the bare
		// step instead, it would hand the bare world a head start: taking it moves every
		// bare body, which brings the bare world's shapes and tree into the cache, while
		// the game's world comes to its step after the frame's other work.
		for(int i = 0; i < kWarmUpSteps; ++i)
		{
			bare.Follow(game);
			game.world.Step();
			bare.world.Step(kStep, 8, 3);
		}
		const int64_t before = bench::AllocationCount();
		for(int i = 0; i < kMeasuredSteps; ++i)
		{
			bare.Follow(game);
			const auto t0 = std::chrono::steady_clock::now();
			game.world.Step();
			const auto t1 = std::chrono::steady_clock::now();
			bare.world.Step(kStep, 8, 3);
			const auto t2 = std::chrono::steady_clock::now();
			gameSeconds += Seconds(t1 - t0);
			bareSeconds += Seconds(t2 - t1);
		}
		allocations += static_cast<double>(bench::AllocationCount() - before);
		spawned = game.zombies.size();
		state.ResumeTiming();
	}
	const double steps = static_cast<double>(state.iterations()) * kMeasuredSteps;
	const double gameStep = gameSeconds / steps;
	const double bareStep = bareSeconds / steps;
	state.counters["game_step_ms"] = gameStep * 1e3;
	state.counters["bare_step_ms"] = bareStep * 1e3;
	state.counters["game_over_bare"] = bareStep > 0.0 ? gameStep / bareStep : 0.0;
	state.counters["share_per_zombie_us"] = (gameStep - bareStep) / count * 1e6;
	state.counters["allocs_per_frame"] = allocations / steps;
	state.counters["zombies"] = static_cast<double>(spawned);
}

BENCHMARK(BM_ZombieHorde)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
