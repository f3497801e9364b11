/*
 * Takes a blood effect from a one-entry pool twice and follows it through a full round each time:
 * handed out and playing, still active shortly before its release time, then inactive and back in
 * the pool.
 */
#include "game/squad/PooledParticleEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Services.h"
#include "game/framework/PoolingManager.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

namespace {

using game::NamePrefabPool;

engine::Settings AssetSettings()
{
	engine::Settings settings;
	settings.headless = true;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	return settings;
}

TEST(PooledParticleEffect, PlaysOnEveryHandOutAndReturnsToThePoolAfterItsDuration)
{
	test::RenderScene world(nullptr, 5.f, AssetSettings());
	world.engine.GetTemplates().RegisterTemplate(
		"Templates/Blood",
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			root.AddComponent<game::PooledParticleEffect>("blood_splash", 0.5f);
		},
		static_cast<int>(NamePrefabPool::Blood));
	game::PoolingManager &pool = world.Create("Pooling").AddComponent<game::PoolingManager>();
	pool.configFile.clear();
	pool.listPoolingInfo = {{"blood", NamePrefabPool::Blood, "Templates/Blood", 1}};
	world.Step();

	// The second round shows that a reused instance restarts its particles and its release timer.
	for(int round = 0; round < 2; ++round)
	{
		engine::GameObject *blood = pool.GetObject(NamePrefabPool::Blood, engine::Vec3{1.f, 2.f, 0.f});
		// An ASSERT, as the lines below dereference the pointer.
		ASSERT_NE(blood, nullptr);
		auto *effect = blood->GetComponent<game::PooledParticleEffect>();
		ASSERT_NE(effect, nullptr);
		ASSERT_NE(effect->Particles(), nullptr);
		EXPECT_TRUE(effect->Particles()->IsPlaying()) << "round " << round;
		EXPECT_FLOAT_EQ(effect->ReleaseAfter(), 0.6f) << "the preset's 0.1 s plus the linger";
		// At 20 ms a frame 0.6 s is 30 frames, so the two steps straddle the release: 28 frames
		// are 0.56 s, 32 are 0.64 s.
		world.Step(28);
		EXPECT_TRUE(blood->ActiveSelf());
		world.Step(4);
		EXPECT_FALSE(blood->ActiveSelf());
		EXPECT_EQ(pool.ActiveInstances(NamePrefabPool::Blood), 0);
	}
	EXPECT_EQ(pool.TotalInstances(NamePrefabPool::Blood), 1) << "the same instance served both times";
	engine::Services::ResetAll();
}

} // namespace
