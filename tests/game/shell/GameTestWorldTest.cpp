#include "support/GameTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"

#include "engine/scene/Tags.h"

#include <gtest/gtest.h>

// The shared gameplay fixture: two worlds in a row both start cleanly with the game's
// layers and services, and game time advances by whole 20 ms frames.
TEST(GameTestWorld, StartsTheGameServicesCleanlyEveryTime)
{
	for(int run = 0; run < 2; ++run)
	{
		test::GameTestWorld world;
		EXPECT_TRUE(game::GameData::IsInstanceValid());
		EXPECT_NE(game::CanvasManager::TryGet(), nullptr);
		EXPECT_EQ(engine::Layers::NameToLayer("Wall"), 6);
		world.RunSeconds(1.0);
		EXPECT_GE(world.Engine().Time().GameMicros(), 1'000'000);
		EXPECT_EQ(world.ErrorCount(), 0);
	}
}
