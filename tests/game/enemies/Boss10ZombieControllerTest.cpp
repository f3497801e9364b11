/*
 * Runs the tenth boss in a BossArena and checks its two attacks: a charge that throws its body at
 * the member, and a swipe made standing still. The attack field holds the clip name of the coming
 * attack; tests overwrite the drawn value, place the member and step frames until isAttacking is
 * set. The collider is the state to watch: a trigger at rest and during the swipe, solid only
 * while charging.
 */
#include "BossArena.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/Boss10ZombieController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::Boss10ZombieController;
using game::BossType;
using test::BossArena;

class Boss10ZombieControllerTest : public ::testing::Test {
protected:
	Boss10ZombieControllerTest()
	{
		// The cast gives null when the pool yields no boss or one of another class, so each test
		// asserts the pointer before using it.
		boss = dynamic_cast<Boss10ZombieController *>(arena.Summon(BossType::Boss_10));
	}

	bool Attacks(float seconds) { return arena.RunUntil([this] { return boss->isAttacking; }, seconds); }
	engine::Vec2 Velocity() const { return boss->myRigidbody->Velocity(); }

	BossArena arena;
	Boss10ZombieController *boss = nullptr;
};

TEST_F(Boss10ZombieControllerTest, PassableBodyAndAFreshDrawOnEveryLife)
{
	ASSERT_NE(boss, nullptr);
	ASSERT_NE(boss->myCollider, nullptr);
	EXPECT_TRUE(boss->myCollider->IsTrigger());
	// The attack is drawn at random on spawning, so either clip name is right.
	EXPECT_TRUE(boss->attack == "attack" || boss->attack == "attack2");
	EXPECT_FLOAT_EQ(boss->rangeCanAttackSkill1Player, 5.f);
}

TEST_F(Boss10ZombieControllerTest, ChargeReachesFiveUnitsAcrossHeightButTheSwipeDoesNot)
{
	ASSERT_NE(boss, nullptr);
	// Five away and four units up: too far and too high for the swipe.
	boss->attack = "attack2";
	// From the summon point at the origin the distance is sqrt(9 + 16) = 5, exactly the charge's
	// range.
	arena.PlaceMember({3.f, 4.f});
	EXPECT_FALSE(Attacks(0.5));

	boss->attack = "attack";
	arena.ClearSounds();
	ASSERT_TRUE(Attacks(0.2));
	EXPECT_EQ(BossArena::BodyClip(*boss), "attack");
	EXPECT_EQ(arena.SoundCount("Boss10ZombieAttack1"), 1);
	EXPECT_TRUE(boss->IsCharging());
	EXPECT_FALSE(boss->myCollider->IsTrigger()) << "solid while charging";
	arena.world.Step();
	const engine::Vec2 v = Velocity();
	EXPECT_GT(v.x, 0.f);
	EXPECT_GT(v.y, 0.f);
	EXPECT_NEAR(v.y / v.x, 4.f / 3.f, 0.05f) << "thrown straight at the member";
}

TEST_F(Boss10ZombieControllerTest, SwipeNeedsMeleeReachAndOneUnitOfHeight)
{
	ASSERT_NE(boss, nullptr);
	boss->attack = "attack2";
	const float reach = boss->rangeCanAttackPlayer;
	// Half the melee reach keeps the sideways distance well inside, so height alone decides: 1.2
	// is refused, 0.8 accepted.
	arena.PlaceMember({reach * 0.5f, 1.2f});
	EXPECT_FALSE(Attacks(0.4)) << "in reach but more than one unit below";
	arena.PlaceMember({reach * 0.5f, 0.8f});
	arena.ClearSounds();
	ASSERT_TRUE(Attacks(0.2));
	EXPECT_EQ(BossArena::BodyClip(*boss), "attack2");
	EXPECT_EQ(arena.SoundCount("Boss10ZombieAttack2"), 1);
	EXPECT_FALSE(boss->IsCharging());
	EXPECT_TRUE(boss->myCollider->IsTrigger());
	EXPECT_FLOAT_EQ(Velocity().x, 0.f);
}

TEST_F(Boss10ZombieControllerTest, AfterAChargeIntoAWallTheBossStandsStillAndPassable)
{
	ASSERT_NE(boss, nullptr);
	engine::GameObject &wall = arena.world.Create("Wall");
	// The wall stands between the boss at x 0 and the member at x 4.5. The member is within the
	// charge range of 5, so the charge starts and then runs into the wall.
	wall.GetTransform().SetPosition(engine::Vec2{2.5f, 0.f});
	wall.AddComponent<engine::Rigidbody2D>(engine::BodyType::Static);
	wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.5f, 6.f});
	boss->attack = "attack";
	arena.PlaceMember({4.5f, 0.f});
	ASSERT_TRUE(Attacks(0.2));
	ASSERT_TRUE(arena.RunUntil([this] { return !boss->IsCharging(); }, 2.0));

	EXPECT_FLOAT_EQ(Velocity().x, 0.f);
	EXPECT_FLOAT_EQ(Velocity().y, 0.f);
	EXPECT_TRUE(boss->myCollider->IsTrigger());
	EXPECT_EQ(BossArena::BodyClip(*boss), "idle");
	EXPECT_LT(boss->Owner().GetTransform().Position().x, 2.5f) << "the wall stopped the solid boss";
	EXPECT_TRUE(boss->attack == "attack" || boss->attack == "attack2");
}

TEST_F(Boss10ZombieControllerTest, ChargeOnItsTargetGoesAlongTheFacingWithoutNaN)
{
	ASSERT_NE(boss, nullptr);
	arena.PlaceMember({0.f, 0.f});
	// Boss and member share one point, so the offset is zero and has no direction to normalise.
	// The charge falls back to the sign of the boss's scale, here -1, which means left.
	boss->Owner().GetTransform().SetPosition(engine::Vec2{0.f, 0.f});
	boss->SetScale(-1.f);   // facing left
	boss->attack = "attack";
	ASSERT_TRUE(Attacks(0.2));
	arena.world.Step();
	const engine::Vec2 v = Velocity();
	ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
	EXPECT_LT(v.x, 0.f);
	EXPECT_FLOAT_EQ(v.y, 0.f);
	arena.RunUntil([this] { return !boss->IsCharging(); }, 2.0);
	const engine::Vec3 p = boss->Owner().GetTransform().Position();
	EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
	EXPECT_EQ(arena.world.ErrorCount(), 0);
}

TEST_F(Boss10ZombieControllerTest, KilledMidChargeComesBackFromThePoolPassable)
{
	ASSERT_NE(boss, nullptr);
	boss->attack = "attack";
	arena.PlaceMember({3.f, 0.f});
	ASSERT_TRUE(Attacks(0.2));
	// A hit for the whole current health kills at once, while the charge still has the body solid.
	boss->Hit(boss->currentHealth, false);
	ASSERT_TRUE(boss->isDead);
	arena.world.Step();
	EXPECT_FALSE(boss->IsCharging());
	ASSERT_TRUE(arena.RunUntil([this] { return !boss->Owner().ActiveSelf(); }, 4.0));

	// The second life starts from an object whose last life ended in mid-charge, so the solid
	// collider and the charge must not carry over.
	auto *again = dynamic_cast<Boss10ZombieController *>(arena.Summon(BossType::Boss_10, {20.f, 0.f}));
	ASSERT_EQ(again, boss) << "the pooled object is reused";
	EXPECT_TRUE(again->myCollider->IsTrigger());
	EXPECT_FALSE(again->IsCharging());
}

} // namespace
