#include "game/items/ItemTestLevel.h"

#include "game/items/BuffHealthItemController.h"
#include "game/items/BuffSpeedItemController.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using test::ItemTestLevel;

TEST(BuffItemControllerBaseTest, HealthPickupIsUsedOnceEvenWhenNobodyIsHurt)
{
	ItemTestLevel t;
	auto *pickup = t.Spawn(game::NamePrefabPool::BuffHealthItem, {0.f, 0.f})->GetComponent<game::BuffHealthItemController>();
	EXPECT_FLOAT_EQ(pickup->percentHealth, 50.f);
	EXPECT_EQ(pickup->totalTurn, 4);
	t.Member({0.f, 0.f});
	t.Member({0.1f, 0.f});
	t.RunSeconds(1.0);
	EXPECT_TRUE(pickup->hasCollect);
	EXPECT_FALSE(pickup->Owner().ActiveSelf());
	EXPECT_EQ(t.pool->DoubleReleaseCount(), 0) << "two members in one step release it once";
	EXPECT_EQ(t.level->coinCollect, 0) << "buff pickups add no coins";
}

TEST(BuffItemControllerBaseTest, HealthPickupSplitsItsPercentOverTheTicks)
{
	ItemTestLevel t;
	auto *pickup = t.Spawn(game::NamePrefabPool::BuffHealthItem, {0.f, 0.f})->GetComponent<game::BuffHealthItemController>();
	auto &hurt = t.Member({0.f, 0.f});
	hurt.currentHealth = 10;
	t.RunSeconds(0.2);
	EXPECT_FLOAT_EQ(pickup->tickHealthPercent, 12.5f);
}

TEST(BuffItemControllerBaseTest, SpeedPickupIsUsedOnce)
{
	ItemTestLevel t;
	auto *pickup = t.Spawn(game::NamePrefabPool::BuffSpeedItem, {0.f, 0.f})->GetComponent<game::BuffSpeedItemController>();
	EXPECT_FLOAT_EQ(pickup->duration, 5.f);
	EXPECT_FLOAT_EQ(pickup->tickSpeed, 0.2f);
	t.Member({0.f, 0.f});
	t.RunSeconds(1.0);
	EXPECT_TRUE(pickup->hasCollect);
	EXPECT_FALSE(pickup->Owner().ActiveSelf());
}

} // namespace
