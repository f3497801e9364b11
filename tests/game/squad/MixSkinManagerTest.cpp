/*
 * Tests the static helpers that change skins and play animations on skeletons, both in the world
 * and on screen. Each test creates its own skeletons from the shared test rig, calls a helper and
 * reads the result back from the skeleton's animation state. Unknown skins and clips get special
 * attention, since they must leave the current state alone.
 */
#include "game/squad/MixSkinManager.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonRenderer.h"
#include "support/AnimTestSkeleton.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::MixSkinManager;

class MixSkinManagerTest : public ::testing::Test {
protected:
	MixSkinManagerTest() { scene.Engine().AddSystem<engine::AnimationSystem>(); }

	test::HeadlessScene scene;
};

TEST_F(MixSkinManagerTest, SkinsApplyAtOnceAndUnknownNamesKeepTheCurrentOne)
{
	auto &world = scene.Create("w").AddComponent<engine::SkeletonRenderer>(test::AnimTestSkeleton());
	auto &screen = scene.Create("s").AddComponent<engine::SkeletonGraphic>(test::AnimTestSkeleton());
	// Warnings are compared with this count, so any logged during set-up do not matter.
	const int warningsBefore = scene.Log().Count(engine::LogLevel::Warning);
	EXPECT_TRUE(MixSkinManager::SetSkinSkeleton(world, "Blue"));
	EXPECT_EQ(world.State().SkinName(), "Blue");
	EXPECT_FALSE(MixSkinManager::SetSkinSkeleton(world, "Nope"));
	EXPECT_EQ(world.State().SkinName(), "Blue");
	EXPECT_EQ(scene.Log().Count(engine::LogLevel::Warning), warningsBefore + 1);
	MixSkinManager::SetSkinSkeleton(world, "Nope");
	EXPECT_EQ(scene.Log().Count(engine::LogLevel::Warning), warningsBefore + 1) << "logged once";

	// The unknown name in the middle does not make the mix fail, and the resulting skin name is
	// that of the first entry, Hat, not the last valid one.
	const std::vector<std::string> mix{"Hat", "Nope", "Blue"};
	EXPECT_TRUE(MixSkinManager::SetSkinMixSkeleton(world, mix));
	EXPECT_EQ(world.State().SkinName(), "Hat");
	EXPECT_TRUE(MixSkinManager::SetSkinSkeletonGraphic(screen, "Hat"));
	EXPECT_EQ(screen.State().SkinName(), "Hat");
}

TEST_F(MixSkinManagerTest, BodyAnimationQueriesAndMissingClipsComplete)
{
	auto &world = scene.Create("w").AddComponent<engine::SkeletonRenderer>(test::AnimTestSkeleton());
	int completions = 0;
	MixSkinManager::SetAnimation(world, "once", false, 2.f, [&] { ++completions; });
	EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(world, "once"));
	EXPECT_EQ(world.State().GetCurrent(0)->timeScale, 2.f);
	MixSkinManager::SetTimeScaleCurrentAnim(world, 1.f);
	EXPECT_EQ(world.State().GetCurrent(0)->timeScale, 1.f);
	scene.RunSeconds(0.6);
	EXPECT_EQ(completions, 1);

	// A clip the rig lacks leaves "once" as the current animation but still runs the callback
	// within two frames, so game logic that waits for the end of an animation is not left hanging.
	MixSkinManager::SetAnimation(world, "missing", false, 1.f, [&] { ++completions; });
	EXPECT_FALSE(MixSkinManager::IsCurrentAnimation(world, "missing"));
	EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(world, "once"));
	scene.RunFrames(2);
	EXPECT_EQ(completions, 2);
	EXPECT_TRUE(MixSkinManager::HasAnimation(world, "swing"));
	EXPECT_FALSE(MixSkinManager::HasAnimation(world, "missing"));

	// This renderer starts without any skeleton data; the helper has to supply the data, build the
	// instance and apply the skin in one call.
	auto &other = scene.Create("o").AddComponent<engine::SkeletonRenderer>();
	MixSkinManager::SetSkeletonDataAsset(other, test::AnimTestSkeleton(), "Blue");
	EXPECT_TRUE(other.InstanceExists());
	EXPECT_EQ(other.State().SkinName(), "Blue");
}

} // namespace
