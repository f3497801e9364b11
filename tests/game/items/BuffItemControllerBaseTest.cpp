/*
 * Checks the health and speed pickups from both sides: the pickup is used up once and goes
 * inactive, and the member who took it carries a buff that works over time and then removes
 * itself. Members are placed directly on the pickup, so stepping the level is enough to collect
 * it.
 */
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
	// Both members overlap the pickup in the same step, so a second touch arrives before the
	// pickup has gone, and it must not release it again.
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
	// Set-up has to run before the health is lowered, or the member would be back at full health
	// when the pickup is taken.
	hurt.EnsureSetup(); // its own set-up would refill it
	hurt.currentHealth = 10;
	t.RunSeconds(0.2);
	// 50 percent over 4 turns gives 12.5 percent a tick.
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

TEST(BuffItemControllerBaseTest, HealthPickupHealsItsTakerOverItsTicks)
{
	ItemTestLevel t;
	t.Spawn(game::NamePrefabPool::BuffHealthItem, {0.f, 0.f});
	auto &hurt = t.Member({0.f, 0.f});
	hurt.EnsureSetup(); // its own set-up would refill it
	hurt.currentHealth = 10;
	t.Step(2);
	// 12.5 percent of 100 is 12.5, of which 12 whole points are added: 10 + 12 = 22.
	EXPECT_EQ(hurt.currentHealth, 22) << "the first of four 12 % heals lands at once";
	// A fresh buff may sit in either list, so the sizes are added to show that exactly one exists.
	EXPECT_EQ(hurt.buffs.size() + hurt.newBuffs.size(), 1u);
	t.RunSeconds(3.0);
	// The fraction is lost on each tick and not carried over, so the total is 10 + 48 = 58 rather
	// than 60.
	EXPECT_EQ(hurt.currentHealth, 10 + 4 * 12) << "four ticks of 12.5 % of 100, no fifth";
	EXPECT_TRUE(hurt.buffs.empty()) << "the heal ran out and took itself off";
}

TEST(BuffItemControllerBaseTest, SpeedPickupSpeedsItsTakerUpForItsDuration)
{
	ItemTestLevel t;
	t.Spawn(game::NamePrefabPool::BuffSpeedItem, {0.f, 0.f});
	auto &member = t.Member({0.f, 0.f});
	const float base = member.originalSpeed;
	t.RunSeconds(0.5);
	EXPECT_FLOAT_EQ(member.moveSpeed, base + 0.2f);
	// Together with the half second above this makes 5.5 s, just past the 5 s duration.
	t.RunSeconds(5.0);
	EXPECT_FLOAT_EQ(member.moveSpeed, base) << "back to its base speed once the boost ran out";
	EXPECT_TRUE(member.buffs.empty());
}

} // namespace
