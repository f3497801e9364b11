// A horde of zombies chasing a squad of 16 over the shared flow field, next to the same
// number of bare bodies of the same shape that are only pushed towards the nearest member
// each step: the difference is the game's own cost of a zombie (targeting, steering,
// animation choice), which must stay flat per zombie as the horde grows.

#include "bench/AllocationHook.h"
#include "support/GameTestWorld.h"

#include "engine/core/MathUtil.h"
#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tags.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/ZombieModeManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr float kHalf = 40.f;
constexpr int kSquad = 16;

// The level, the pool, the level controller and a squad of 16 goals in the middle.
struct HordeWorld {
	HordeWorld()
	{
		world.Nav().SetLevel({{-kHalf, -kHalf}, {kHalf, kHalf}}, [](const engine::Rect &) { return false; }, 1.f);
		pool = &world.Create("Pool").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		level = &world.Create("Level").AddComponent<game::ZombieModeManager>();
		for(int i = 0; i < kSquad; ++i)
		{
			engine::GameObject &member = world.Create("Member");
			member.SetTag("Player");
			member.SetLayer(engine::Layers::NameToLayer("CharacterMain"));
			member.GetTransform().SetPosition(engine::Vec2{static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.5f});
			member.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
			member.AddComponent<engine::CircleCollider2D>(0.3f);
			member.AddComponent<engine::NavGoal>();
			level->listCharacterAliveTrans.push_back(&member.GetTransform());
			squad.push_back(member.GetTransform().Position().XY());
		}
		world.Step();
	}
	// On a ring far from the squad, so that the chase lasts the whole measurement.
	engine::Vec2 Place(int i, int count) const
	{
		const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
		const float radius = 25.f + static_cast<float>(i % 10) * 1.2f;
		return {radius * std::cos(angle), radius * std::sin(angle)};
	}

	test::GameTestWorld world{7};
	game::PoolingManager *pool = nullptr;
	game::ZombieModeManager *level = nullptr;
	std::vector<engine::Vec2> squad;
};

// The bare body: a velocity straight at the nearest member, set every physics step.
class BareChaser final : public engine::Component {
public:
	const std::vector<engine::Vec2> *squad = nullptr;
	float speed = 2.2f;

protected:
	void OnCreate() override { body = Owner().GetComponent<engine::Rigidbody2D>(); }
	void OnFixedUpdate(float) override
	{
		const engine::Vec2 here = body->Position();
		engine::Vec2 best = here;
		float bestDistance = -1.f;
		for(const engine::Vec2 &p : *squad)
			if(const float d = (p - here).LengthSquared(); bestDistance < 0.f || d < bestDistance)
			{
				bestDistance = d;
				best = p;
			}
		body->SetVelocity(engine::SafeNormalize(best - here) * speed);
	}

private:
	engine::Rigidbody2D *body = nullptr;
};

void Measure(benchmark::State &state, HordeWorld &horde, int count)
{
	const bench::AllocationTally allocations;
	for(auto _ : state)
		horde.world.Step();
	allocations.Report(state);
	state.counters["seconds_per_zombie_step"] = benchmark::Counter(
		static_cast<double>(state.iterations()) * static_cast<double>(count), benchmark::Counter::kIsRate
			| benchmark::Counter::kInvert);
}

void BM_ZombieHorde(benchmark::State &state)
{
	HordeWorld horde;
	const int count = static_cast<int>(state.range(0));
	for(int i = 0; i < count; ++i)
	{
		engine::GameObject *object =
			horde.pool->GetObject(game::NamePrefabPool::ZombieNormal, engine::Vec3(horde.Place(i, count), 0.f));
		if(auto *zombie = object ? object->GetComponent<game::ZombieBase>() : nullptr)
			zombie->SpawInRoom(nullptr, 1.f, false, false, 0);
	}
	// Risen and chasing, the flow field built, every list at its working size.
	for(int i = 0; i < 100; ++i)
		horde.world.Step();
	Measure(state, horde, count);
	state.counters["searches"] = static_cast<double>(horde.world.Nav().SearchCount());
}

void BM_BareBodies(benchmark::State &state)
{
	HordeWorld horde;
	const int count = static_cast<int>(state.range(0));
	for(int i = 0; i < count; ++i)
	{
		engine::GameObject &object = horde.world.Create("Bare");
		object.GetTransform().SetPosition(horde.Place(i, count));
		auto &body = object.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
		body.SetFixedRotation(true);
		body.SetLinearDamping(4.f);
		object.AddComponent<engine::CapsuleCollider2D>(engine::Vec2{0.5f, 1.4f}, engine::CapsuleDirection::Vertical,
			engine::Vec2{0.f, 0.7f});
		object.AddComponent<BareChaser>().squad = &horde.squad;
	}
	for(int i = 0; i < 100; ++i)
		horde.world.Step();
	Measure(state, horde, count);
}

BENCHMARK(BM_ZombieHorde)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBodies)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
