// The object pool with a bullet-like kind (body, trigger disc, sprite, a component
// that resets itself): an immediate hand-out and release, and a release one second
// later over frames, as a bullet's lifetime does.

#include "bench/AllocationHook.h"

#include "game/framework/PoolingManager.h"

#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using game::NamePrefabPool;

constexpr engine::Micros kFrame = 20'000;
constexpr NamePrefabPool kKind = NamePrefabPool::PistolBullet0;

// Sets off at a fixed speed whenever it is handed out.
class Bullet final : public engine::Component {
protected:
	void OnCreate() override { body = Owner().GetComponent<engine::Rigidbody2D>(); }
	void OnEnable() override { body->SetVelocity({8.f, 0.f}); }

private:
	engine::Rigidbody2D *body = nullptr;
};

// An engine with physics, a null render system and a pool whose kind has a template.
struct PoolScene {
	PoolScene()
	{
		engine::Log::SetConsoleEnabled(false);
		engine.AddSystem<engine::PhysicsWorld>();
		engine.AddSystem<engine::RenderSystem>(engine);
		engine.GetTemplates().RegisterTemplate(
			"Templates/Bullet",
			[](engine::GameObject &root, const engine::TemplateArgs &) {
				root.AddComponent<engine::Rigidbody2D>().SetBullet(true);
				root.AddComponent<engine::CircleCollider2D>(0.1f).SetTrigger(true);
				root.AddComponent<engine::SpriteRenderer>(engine::ShapeDesc{engine::ShapeKind::Disc, {0.2f, 0.2f}});
				root.AddComponent<Bullet>();
			},
			static_cast<int>(kKind));
		pool = &engine.GetScene().CreateObject("Pooling").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		pool->listPoolingInfo = {{"bullets", kKind, "", 8}};
		engine.StepFrame(kFrame);
	}
	~PoolScene()
	{
		engine::Services::ResetAll();
		engine::Log::SetConsoleEnabled(true);
	}

	engine::Engine engine;
	game::PoolingManager *pool = nullptr;
};

// Frames are stepped between batches of cycles, untimed: the scene compacts its list of
// active components at the end of a frame, as it would between a game's hand-outs.
constexpr int kCyclesPerFrame = 64;

void BM_PoolGetRelease(benchmark::State &state)
{
	PoolScene scene;
	const auto cycle = [&scene] {
		engine::GameObject *bullet = scene.pool->GetObject(kKind, engine::Vec3{0.f, 0.f, 0.f});
		scene.pool->DisableObject(bullet, 0.f);
	};
	// Warm-up: the scene's activation and start lists reach the size of a batch.
	for(int frame = 0; frame < 4; ++frame)
	{
		for(int i = 0; i < kCyclesPerFrame; ++i)
			cycle();
		scene.engine.StepFrame(kFrame);
	}
	int cycles = 0;
	const bench::AllocationTally allocations;
	for(auto _ : state)
	{
		cycle();
		if(++cycles % kCyclesPerFrame == 0)
		{
			state.PauseTiming();
			scene.engine.StepFrame(kFrame);
			state.ResumeTiming();
		}
	}
	allocations.Report(state, "allocs_per_cycle");
	state.counters["instances"] = scene.pool->TotalInstances(kKind);
}

// Each frame hands out one bullet released one second later, so about 50 are in
// flight and one is released per frame.
void BM_PoolDelayedRelease(benchmark::State &state)
{
	PoolScene scene;
	const auto frame = [&scene] {
		engine::GameObject *bullet = scene.pool->GetObject(kKind, engine::Vec3{0.f, 0.f, 0.f});
		scene.pool->DisableObject(bullet, 1.f);
		scene.engine.StepFrame(kFrame);
	};
	for(int i = 0; i < 250; ++i)
		frame();
	const bench::AllocationTally allocations;
	for(auto _ : state)
		frame();
	allocations.Report(state);
	state.counters["instances"] = scene.pool->TotalInstances(kKind);
	state.counters["in_flight"] = scene.pool->ActiveInstances(kKind);
}

} // namespace

BENCHMARK(BM_PoolGetRelease);
BENCHMARK(BM_PoolDelayedRelease)->Unit(benchmark::kMicrosecond);
