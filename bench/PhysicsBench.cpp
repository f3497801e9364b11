// The physics layer's overhead: the same walled arena of a horde chasing five squad
// members stepped by a bare b2World and through the engine (objects, components,
// transforms, write-back and contact dispatch), and the cost of dispatching many
// touching trigger pairs.

#include "bench/AllocationHook.h"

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

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

using engine::Vec2;

constexpr float kStep = 0.02f;
constexpr float kRadius = 0.25f;
constexpr float kMemberRadius = 0.3f;
constexpr int kMembers = 5;
// Five seconds: the crowd has closed in and the contact buffers have grown to size.
constexpr int kWarmUpSteps = 250;

// Zombies start on a grid with about one square unit each; the arena leaves room.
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

// The squad stands on a ring around the centre and walks round it.
float MemberRing(int n)
{
	return ArenaHalf(n) * 0.5f;
}

Vec2 MemberStart(int m, int n)
{
	const float angle = 2.f * b2_pi * static_cast<float>(m) / static_cast<float>(kMembers);
	return Vec2{std::cos(angle), std::sin(angle)} * MemberRing(n);
}

// Along the ring, pulled back onto it when pushed off.
Vec2 MemberVelocity(Vec2 p, int n)
{
	const float r = p.Length();
	const Vec2 out = engine::SafeNormalize(p);
	return Vec2{-out.y, out.x} * 1.2f + out * (MemberRing(n) - r);
}

// Straight at the nearest member (ties: the first), as a chasing zombie does.
Vec2 ChaseVelocity(Vec2 p, std::span<const Vec2> members)
{
	Vec2 target = members.front();
	float best = (target - p).LengthSquared();
	for(const Vec2 m : members.subspan(1))
		if(const float d = (m - p).LengthSquared(); d < best)
		{
			best = d;
			target = m;
		}
	return engine::SafeNormalize(target - p) * 1.5f;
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

b2Body *BareDisc(b2World &world, Vec2 p, float radius)
{
	b2BodyDef def;
	def.type = b2_dynamicBody;
	def.fixedRotation = true;
	def.position.Set(p.x, p.y);
	b2CircleShape circle;
	circle.m_radius = radius;
	// Like the engine's bodies: mass 1, no friction.
	b2FixtureDef fixture;
	fixture.shape = &circle;
	fixture.density = 1.f / (b2_pi * radius * radius);
	fixture.friction = 0.f;
	b2Body *body = world.CreateBody(&def);
	body->CreateFixture(&fixture);
	return body;
}

Vec2 PositionOf(const b2Body *body)
{
	return {body->GetPosition().x, body->GetPosition().y};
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
	std::array<b2Body *, kMembers> members{};
	for(int m = 0; m < kMembers; ++m)
		members[static_cast<size_t>(m)] = BareDisc(world, MemberStart(m, n), kMemberRadius);
	std::vector<b2Body *> zombies;
	for(int i = 0; i < n; ++i)
		zombies.push_back(BareDisc(world, StartPosition(i, n), kRadius));
	std::array<Vec2, kMembers> targets{};
	const auto step = [&] {
		for(size_t m = 0; m < members.size(); ++m)
		{
			targets[m] = PositionOf(members[m]);
			const Vec2 v = MemberVelocity(targets[m], n);
			members[m]->SetLinearVelocity(b2Vec2(v.x, v.y));
		}
		for(b2Body *body : zombies)
		{
			const Vec2 v = ChaseVelocity(PositionOf(body), targets);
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

// The squad members' transforms, which the horde chases.
struct Squad {
	std::array<const engine::Transform *, kMembers> members{};
	int arenaSize = 0;

	std::array<Vec2, kMembers> Positions() const
	{
		std::array<Vec2, kMembers> out{};
		for(size_t m = 0; m < members.size(); ++m)
			out[m] = members[m]->Position().XY();
		return out;
	}
};

// Walks a squad member round the ring every fixed step.
class Walker final : public engine::Component {
public:
	Walker(Squad &squad, int slot) : squad(squad), slot(slot) {}

protected:
	void OnCreate() override
	{
		body = Owner().GetComponent<engine::Rigidbody2D>();
		squad.members[static_cast<size_t>(slot)] = &Owner().GetTransform();
	}
	void OnFixedUpdate(float) override
	{
		body->SetVelocity(MemberVelocity(Owner().GetTransform().Position().XY(), squad.arenaSize));
	}

private:
	Squad &squad;
	int slot;
	engine::Rigidbody2D *body = nullptr;
};

// Sets its body's velocity towards the nearest member every fixed step.
class Chaser final : public engine::Component {
public:
	explicit Chaser(Squad &squad) : squad(squad) {}

protected:
	void OnCreate() override { body = Owner().GetComponent<engine::Rigidbody2D>(); }
	void OnFixedUpdate(float) override
	{
		body->SetVelocity(ChaseVelocity(Owner().GetTransform().Position().XY(), squad.Positions()));
	}

private:
	Squad &squad;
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

engine::GameObject &EngineDisc(engine::Engine &engine, const char *name, Vec2 p, float radius)
{
	engine::GameObject &object = engine.GetScene().CreateObject(name);
	object.GetTransform().SetPosition(p);
	object.AddComponent<engine::Rigidbody2D>().SetFixedRotation(true);
	object.AddComponent<engine::CircleCollider2D>(radius);
	object.AddComponent<ContactCounter>();
	return object;
}

// One frame (one fixed step) of the same arena through the engine.
void BM_HordeStep(benchmark::State &state)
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
	Squad squad;
	squad.arenaSize = n;
	for(int m = 0; m < kMembers; ++m)
		EngineDisc(engine, "member", MemberStart(m, n), kMemberRadius).AddComponent<Walker>(squad, m);
	for(int i = 0; i < n; ++i)
		EngineDisc(engine, "zombie", StartPosition(i, n), kRadius).AddComponent<Chaser>(squad);
	for(int i = 0; i < kWarmUpSteps; ++i)
		engine.StepFrame(20'000);
	const bench::AllocationTally allocations;
	for(auto _ : state)
		engine.StepFrame(20'000);
	allocations.Report(state);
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

void HordeSizes(benchmark::internal::Benchmark *b)
{
	for(const int n : {50, 100, 200, 400, 800, 1600})
		b->Arg(n);
}

} // namespace

// A fixed number of steps, so both arenas are timed over the same stretch of the same
// simulation and their ratio is the engine's overhead.
BENCHMARK(BM_BareBox2DStep)->Apply(HordeSizes)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HordeStep)->Apply(HordeSizes)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactDispatch)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
