/*
 * Checks black holes and freeze areas from activation to closing: they take hold of zombies in
 * reach, act on them while open and release them at the end. Each test places bodies, activates an
 * area through a helper and then advances the level's clock. A zombie counts the areas holding it,
 * so its flag may clear only when that count is back at zero. Returning an area to the pool early
 * has to release its zombies as well.
 */
#include "game/items/ItemTestLevel.h"

#include "game/items/BlackHoleItemController.h"
#include "game/items/FreezeAreaItemController.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using test::ItemTestLevel;

// Spawning alone does not start the hole; ActiveBlackHole has to follow. The reference points to a
// pooled object, so it stays readable after the hole has closed.
game::BlackHoleItemController &Hole(ItemTestLevel &t, engine::Vec2 at)
{
	auto *hole = t.Spawn(game::NamePrefabPool::BlackHole, at)->GetComponent<game::BlackHoleItemController>();
	hole->ActiveBlackHole();
	return *hole;
}

game::FreezeAreaItemController &Freeze(ItemTestLevel &t, engine::Vec2 at)
{
	auto *area = t.Spawn(game::NamePrefabPool::FreezeAreaItem, at)->GetComponent<game::FreezeAreaItemController>();
	area->ActiveFreeze();
	return *area;
}

TEST(AreaItemControllerBaseTest, BlackHolePullsZombiesAndBossesThenLetsGo)
{
	ItemTestLevel t;
	auto &zombie = t.Zombie({1.5f, 0.f});
	auto &boss = t.Zombie({-1.5f, 0.5f}, game::ZombieType::Boss);
	auto &away = t.Zombie({10.f, 0.f});
	auto &hole = Hole(t, {0.f, 0.f});
	t.Step();
	EXPECT_FALSE(zombie.isSuckIn) << "nothing is pulled while the ball falls";
	t.RunSeconds(1.0);
	EXPECT_TRUE(hole.isMagnet);
	EXPECT_TRUE(zombie.isSuckIn);
	EXPECT_TRUE(boss.isSuckIn);
	EXPECT_FALSE(away.isSuckIn);
	// Taken while the hole is already pulling. The zombie started at x = 1.5 and the hole is at 0,
	// so a smaller x later means it moved inwards.
	const float before = zombie.Owner().GetTransform().Position().x;
	t.RunSeconds(1.0);
	EXPECT_LT(zombie.Owner().GetTransform().Position().x, before) << "drawn towards the centre";
	t.RunSeconds(5.0);
	EXPECT_FALSE(zombie.isSuckIn);
	EXPECT_FALSE(boss.isSuckIn);
	EXPECT_EQ(zombie.SuckInCount(), 0);
	EXPECT_EQ(hole.HeldCount(), 0u);
	// Stopped when the hole closed; only the push of the boss it was drawn against remains.
	EXPECT_LT(zombie.myRigidbody->Velocity().Length(), 0.05f);
}

TEST(AreaItemControllerBaseTest, FreezeSlowsToAFifthAndRestoresBaseSpeed)
{
	ItemTestLevel t;
	auto &zombie = t.Zombie({1.f, 0.f});
	zombie.speedMove = 4.f;
	// With a base of 4, a fifth is 0.8. The same 4 must come back once the area has closed.
	zombie.ChangeSpeedMove(4.f);
	auto &area = Freeze(t, {0.f, 0.f});
	t.RunSeconds(1.0);
	ASSERT_TRUE(area.isMagnet);
	EXPECT_TRUE(zombie.isFreeze);
	EXPECT_NEAR(zombie.AgentMaxSpeed(), 0.8f, 1e-4f);
	t.RunSeconds(5.0);
	EXPECT_FALSE(zombie.isFreeze);
	EXPECT_NEAR(zombie.AgentMaxSpeed(), 4.f, 1e-4f);
}

TEST(AreaItemControllerBaseTest, LeavingOneOfTwoOverlappingAreasKeepsTheOther)
{
	ItemTestLevel t;
	auto &zombie = t.Zombie({0.f, 0.f});
	auto &first = Freeze(t, {-1.f, 0.f});
	// The two-second offset staggers the closings. At 6.5 s the first area has closed, while the
	// second, then 4.5 s old, is still open.
	t.RunSeconds(2.0);
	auto &second = Freeze(t, {1.f, 0.f});
	t.RunSeconds(1.5);
	ASSERT_TRUE(first.isMagnet);
	ASSERT_TRUE(second.isMagnet);
	EXPECT_EQ(zombie.FreezeCount(), 2);
	t.RunSeconds(3.0);   // the first closes
	EXPECT_FALSE(first.isMagnet);
	EXPECT_TRUE(zombie.isFreeze) << "the second area still holds it";
	EXPECT_EQ(zombie.FreezeCount(), 1);
	t.RunSeconds(3.0);
	EXPECT_FALSE(zombie.isFreeze);
	EXPECT_EQ(zombie.FreezeCount(), 0);

	auto &holeA = Hole(t, {-1.f, 0.f});
	t.RunSeconds(2.0);
	auto &holeB = Hole(t, {1.f, 0.f});
	t.RunSeconds(1.5);
	// Holes move what they hold, so the test asks for at least one hold here rather than exactly
	// two.
	EXPECT_GE(zombie.SuckInCount(), 1);
	t.RunSeconds(3.0);
	EXPECT_FALSE(holeA.isMagnet);
	ASSERT_TRUE(holeB.isMagnet);
	EXPECT_EQ(holeB.HeldCount(), 1u);
	EXPECT_TRUE(zombie.isSuckIn) << "the second hole still holds it";
	t.RunSeconds(4.0);
	EXPECT_FALSE(zombie.isSuckIn);
	EXPECT_EQ(zombie.SuckInCount(), 0);
}

TEST(AreaItemControllerBaseTest, PoolReleaseLetsGoOfEveryHeldZombie)
{
	ItemTestLevel t;
	auto &zombie = t.Zombie({0.5f, 0.f});
	auto &area = Freeze(t, {0.f, 0.f});
	t.RunSeconds(1.0);
	ASSERT_TRUE(zombie.isFreeze);
	// The area is only a second old and still open, so the release has to come from its return to
	// the pool and not from its normal closing.
	t.pool->DisableObject(&area.Owner());
	t.Step();
	EXPECT_FALSE(zombie.isFreeze);
	EXPECT_EQ(zombie.FreezeCount(), 0);
}

} // namespace
