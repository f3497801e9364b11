#include "game/level/LevelContext.h"

#include "engine/scene/GameObject.h"
#include "game/level/PhaseManager.h"
#include "support/FakePlayContext.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace {

// A level service hands the scene the level's play context when it is made, so the squad,
// zombies and items find the level through their scene; a context a test set first stays.
TEST(LevelContext, ALevelServiceAttachesItUnlessTheSceneHasOne)
{
	{
		test::HeadlessScene scene;
		EXPECT_EQ(game::PlayContext::Of(scene.Scene()), nullptr);
		auto &phase = scene.Create("Phase").AddComponent<game::PhaseManager>();
		game::PlayContext *play = game::PlayContext::Of(scene.Scene());
		ASSERT_NE(dynamic_cast<game::LevelContext *>(play), nullptr);
		EXPECT_EQ(play->SpawnParent(), &phase.Owner());
		// No level controller in this scene: the squad is empty and nothing is collected.
		EXPECT_TRUE(play->Squad().empty());
		EXPECT_EQ(play->BoomCollect(), 0);
	}
	{
		test::HeadlessScene scene;
		test::FakePlayContext fake(scene.Scene());
		scene.Create("Phase").AddComponent<game::PhaseManager>();
		EXPECT_EQ(game::PlayContext::Of(scene.Scene()), &fake);
	}
}

} // namespace
