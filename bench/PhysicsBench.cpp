// The physics layer's overhead: the same walled arena of chasing discs stepped by a
// bare b2World and through the engine (objects, components, transforms, write-back
// and contact dispatch), and the cost of dispatching many touching trigger pairs.

#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;
constexpr int kWarmUpSteps = 50;

// Bodies start on a grid with about one square unit each; the arena leaves room.
float ArenaHalf(int n)
{
	return std::sqrt(static_cast<float>(n)) * 0.75f + 1.f;
}

Vec2 StartPosition(int i, int n)
{
	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
	const float spacing = 1.f;
	const float origin = -0.5f * spacing * static_cast<float>(side - 1);
	return {origin + spacing * static_cast<float>(i % side), origin + spacing * static_cast<float>(i / side)};
}

// Towards the centre with a swirl, so bodies keep pressing into each other.
Vec2 ChaseVelocity(Vec2 p)
{
	const Vec2 in = engine::SafeNormalize(-p);
	return in * 2.f + Vec2{-in.y, in.x};
}

struct Wall {
	Vec2 centre;
	Vec2 size;
};

std::vector<Wall> Walls(int n)
{
	const float h = ArenaHalf(n);
	return {{{0.f, h}, {2.f * h, 0.5f}}, {{0.f, -h}, {2.f * h, 0.5f}}, {{h, 0.f}, {0.5f, 2.f * h}},
		{{-h, 0.f}, {0.5f, 2.f * h}}};
}

void BM_BareBox2DStep(benchmark::State &state)
{
	const int n = static_cast<int>(state.range(0));
	b2World world(b2Vec2(0.f, 0.f));
	world.SetAllowSleeping(false);
	for(const Wall &w : Walls(n))
	{
		b2BodyDef def;
		def.position.Set(w.centre.x, w.centre.y);
		b2PolygonShape box;
		box.SetAsBox(w.size.x * 0.5f, w.size.y * 0.5f);
		b2FixtureDef fixture;
		fixture.shape = &box;
		fixture.friction = 0.f;
		world.CreateBody(&def)->CreateFixture(&fixture);
	}
	std::vector<b2Body *> bodies;
	for(int i = 0; i < n; ++i)
	{
		b2BodyDef def;
		def.type = b2_dynamicBody;
		def.fixedRotation = true;
		const Vec2 p = StartPosition(i, n);
		def.position.Set(p.x, p.y);
		b2CircleShape circle;
		circle.m_radius = kRadius;
		// Like the engine's bodies: mass 1, no friction.
		b2FixtureDef fixture;
		fixture.shape = &circle;
		fixture.density = 1.f / (b2_pi * kRadius * kRadius);
		fixture.friction = 0.f;
		b2Body *body = world.CreateBody(&def);
		body->CreateFixture(&fixture);
		bodies.push_back(body);
	}
	const auto step = [&] {
		for(b2Body *body : bodies)
		{
			const Vec2 v = ChaseVelocity({body->GetPosition().x, body->GetPosition().y});
			body->SetLinearVelocity(b2Vec2(v.x, v.y));
		}
		world.Step(kStep, 8, 3);
	};
	for(int i = 0; i < kWarmUpSteps; ++i)
		step();
	for(auto _ : state)
		step();
	int touching = 0;
	for(const b2Contact *k = world.GetContactList(); k; k = k->GetNext())
		touching += k->IsTouching();
	state.counters["pairs"] = touching;
}

// Sets its body's velocity every fixed step, as a chasing character does.
class Chaser final : public engine::Component {
protected:
	void OnCreate() override { body = Owner().GetComponent<engine::Rigidbody2D>(); }
	void OnFixedUpdate(float) override { body->SetVelocity(ChaseVelocity(Owner().GetTransform().Position().XY())); }

private:
	engine::Rigidbody2D *body = nullptr;
};

// Counts the contact hooks it receives, so dispatch has somewhere to go.
class ContactCounter final : public engine::Component {
public:
	int64_t count = 0;

protected:
	void OnCollisionEnter(const engine::Contact &) override { ++count; }
	void OnCollisionStay(const engine::Contact &) override { ++count; }
	void OnTriggerStay(const engine::Contact &) override { ++count; }
};

void BM_EngineStep(benchmark::State &state)
{
	const int n = static_cast<int>(state.range(0));
	engine::Engine engine;
	auto &physics = engine.AddSystem<engine::PhysicsWorld>();
	for(const Wall &w : Walls(n))
	{
		engine::GameObject &wall = engine.GetScene().CreateObject("wall");
		wall.GetTransform().SetPosition(w.centre);
		wall.AddComponent<engine::BoxCollider2D>(w.size);
	}
	for(int i = 0; i < n; ++i)
	{
		engine::GameObject &zombie = engine.GetScene().CreateObject("zombie");
		zombie.GetTransform().SetPosition(StartPosition(i, n));
		auto &body = zombie.AddComponent<engine::Rigidbody2D>();
		body.SetFixedRotation(true);
		zombie.AddComponent<engine::CircleCollider2D>(kRadius);
		zombie.AddComponent<Chaser>();
		zombie.AddComponent<ContactCounter>();
	}
	for(int i = 0; i < kWarmUpSteps; ++i)
		engine.StepFrame(20'000);
	for(auto _ : state)
		engine.StepFrame(20'000);
	state.counters["pairs"] = static_cast<double>(physics.TouchingPairCount());
}

void BM_ContactDispatch(benchmark::State &state)
{
	// Every trigger overlaps every other: n (n - 1) / 2 pairs report Stay each step.
	const int n = static_cast<int>(state.range(0));
	engine::Engine engine;
	auto &physics = engine.AddSystem<engine::PhysicsWorld>();
	for(int i = 0; i < n; ++i)
	{
		engine::GameObject &spark = engine.GetScene().CreateObject("spark");
		spark.GetTransform().SetPosition(Vec2{0.001f * static_cast<float>(i), 0.f});
		spark.AddComponent<engine::Rigidbody2D>();
		spark.AddComponent<engine::CircleCollider2D>(1.f).SetTrigger(true);
		spark.AddComponent<ContactCounter>();
	}
	for(int i = 0; i < 3; ++i)
		engine.StepFrame(20'000);
	for(auto _ : state)
		engine.StepFrame(20'000);
	state.counters["pairs"] = static_cast<double>(physics.TouchingPairCount());
}

} // namespace

// A fixed number of steps, so both arenas are timed over the same stretch of the same
// simulation and their ratio is the engine's overhead.
BENCHMARK(BM_BareBox2DStep)->Arg(100)->Arg(400)->Arg(1600)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)->Arg(100)->Arg(400)->Arg(1600)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactDispatch)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
