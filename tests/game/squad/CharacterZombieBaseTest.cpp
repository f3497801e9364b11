/*
 * Exercises the behaviour squad members share, from stat growth and healing to target search,
 * shields, death, revive, power-up and win. Most tests build a world, take a member from
 * MakeMember already set up, call its methods directly and read its fields back. Searches,
 * shields, buffs and the shooting cycle also depend on time, which the tests advance with Step or
 * RunSeconds. Owned levels and death events pass through the shared GameData and EventDispatcher,
 * so records must be stored before a member is made and listeners removed before a test ends.
 */
#include "game/squad/CharacterZombieBase.h"

#include "SquadTestMember.h"
#include "WeaponRange.h"
#include "engine/anim/SkeletonRenderer.h"
#include "game/squad/PlayerZombieController.h"
#include "game/squad/RigLibrary.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/squad/SpeedBuff.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterZombieBase;
using test::GameTestWorld;
using test::MakeMember;
using test::MakeTarget;

TEST(CharacterZombieBaseStats, GrowthByLevel)
{
	struct Case {
		int64_t base;
		float coefficient;
		int32_t level;
		int64_t expected;
	};
	// Level 3 means two growth steps: 10 x 1.1 x 1.1 = 12.1 is cut to 12, and 100 x 1.08 x 1.08 =
	// 116.64 to 116, while levels 0 and 1 leave the base as it is. The last two rows pin the
	// limits: a result too large saturates at INT64_MAX, and three steps of -2 would give -80,
	// which is held at 0.
	for(const Case &c : {Case{10, 1.1f, 0, 10}, Case{10, 1.1f, 1, 10}, Case{10, 1.1f, 3, 12}, Case{100, 1.08f, 3, 116},
			Case{10, 1.1f, 10000, INT64_MAX}, Case{10, -2.f, 4, 0}})
		EXPECT_EQ(CharacterZombieBase::GrowStat(c.base, c.coefficient, c.level), c.expected)
			<< c.base << " x " << c.coefficient << " at level " << c.level;
}

TEST(CharacterZombieBaseStats, SetUpReadsTheFirstRowGrownToTheOwnedLevel)
{
	for(int32_t level : {1, 3})
	{
		GameTestWorld world;
		game::CharacterData owned;
		owned.id = 0;
		owned.level = level;
		// Must come before MakeMember, which runs EnsureSetup and so reads the owned level at
		// once.
		game::GameData::I().SetCharacterData(owned);
		auto &member = MakeMember(world, {});
		EXPECT_EQ(member.dameShoot, level == 1 ? 10 : 11);
		EXPECT_EQ(member.originalDameShoot, member.dameShoot);
		EXPECT_EQ(member.maxHealth, level == 1 ? 100 : 116);
		EXPECT_EQ(member.currentHealth, member.maxHealth);
		EXPECT_FLOAT_EQ(member.rangeFindEnemy, 7.f);
		EXPECT_FLOAT_EQ(member.percentCriticalDamage, 5.f);
		EXPECT_EQ(world.ErrorCount(), 0);
	}
}

TEST(CharacterZombieBaseNumbers, HealByPercentKeepsTheFraction)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	struct Case {
		int64_t max;
		float percent;
		int64_t healed;
	};
	// Fractions of a health point are cut, so half of 99 heals 49. The percent itself keeps its
	// fraction: 12.5% of 200 is 25, where a percent cut to 12 would give 24. Healing past the
	// maximum stops there, and a negative percent takes nothing away.
	for(const Case &c : {Case{150, 50.f, 75}, Case{99, 50.f, 49}, Case{200, 12.5f, 25}, Case{100, 250.f, 100},
			Case{100, -10.f, 0}})
	{
		member.SetMaxHealth(c.max);
		// Starting from zero makes the health read below equal to the amount healed; it follows
		// SetMaxHealth so that nothing that call does to current health can count as healing.
		member.currentHealth = 0;
		member.InscreaseCurrentHealthWithPercent(c.percent);
		EXPECT_EQ(member.currentHealth, c.healed) << c.max << " at " << c.percent << "%";
	}
}

TEST(CharacterZombieBaseNumbers, ShotDamageAndCriticalRolls)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	struct Case {
		int64_t dame;
		int64_t low;
		int64_t high;
	};
	// Damage of zero or less still rolls 1. For the other rows the high value is a ceiling no roll
	// may pass, while the low value must turn up at least once in the 2000 rolls.
	for(const Case &c : {Case{0, 1, 1}, Case{-5, 1, 1}, Case{2, 1, 3}, Case{10, 7, 11}})
	{
		member.dameShoot = c.dame;
		bool sawLow = false;
		for(int i = 0; i < 2000; ++i)
		{
			const int64_t d = member.RandomDame();
			ASSERT_GE(d, c.low);
			ASSERT_LE(d, c.high);
			sawLow |= d == c.low;
		}
		EXPECT_TRUE(sawLow) << c.dame;
	}
	member.percentCriticalDamage = 100.f;
	for(int i = 0; i < 200; ++i)
		ASSERT_TRUE(member.IsBulletCritical());
	member.percentCriticalDamage = 0.f;
	int crits = 0;
	for(int i = 0; i < 2000; ++i)
		crits += member.IsBulletCritical();
	// At 100% every roll has to be critical, but at 0% a single critical in 2000 rolls is
	// tolerated.
	EXPECT_LE(crits, 1);
}

TEST(CharacterZombieBaseSearch, NearestVisibleTargetWinsAndWallsBlock)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {0.f, 0.f});
	// Wide enough to take in all three targets, at 3, 6 and 9 units, so that distance alone rules
	// none of them out.
	member.SetRangeFindEnemy(20.f);
	engine::GameObject &walled = MakeTarget(world, {3.f, 0.f});
	engine::GameObject &open = MakeTarget(world, {-6.f, 0.f});
	MakeTarget(world, {9.f, 0.f});
	engine::GameObject &wall = world.Create("Wall");
	wall.SetTag("Wall");
	wall.SetLayer(6);
	// The box covers x 1.3 to 1.7 and y -2 to 4, between the member and the targets at 3 and 9.
	// The one at -6 lies on the other side with nothing in between, so it wins although it is not
	// the nearest.
	wall.GetTransform().SetPosition(engine::Vec2{1.5f, 1.f});
	wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.4f, 6.f});
	world.Step(2);

	member.FindEnemy();
	EXPECT_EQ(member.GetEnemyTransformTarget(), &open);
	EXPECT_EQ(member.listZombieFinded.size(), 1u);

	// Without the wall the nearer one wins; a crate counts as a target too.
	wall.SetActive(false);
	world.Step();
	member.FindEnemy();
	EXPECT_EQ(member.GetEnemyTransformTarget(), &walled);
	walled.SetTag("WoodBoxBuff");
	member.FindEnemy();
	EXPECT_EQ(member.GetEnemyTransformTarget(), &walled);
	// The tag is read when the search runs, so no step is needed in between. With the target at 3
	// out of the running, the one at 6 beats the one at 9.
	walled.SetTag("Untagged");
	member.FindEnemy();
	EXPECT_EQ(member.GetEnemyTransformTarget(), &open);

	// A member on screen ignores targets off screen; one off screen takes any.
	open.GetTransform().SetPosition(engine::Vec2{-6.f, 0.f});
	member.onBecamVisible = true;
	member.FindEnemy();
	// These two checks hold whether or not the sprites count as visible in this world: a chosen
	// target must be visible, and if the open one is visible the member may not end up with no
	// target.
	if(engine::GameObject *chosen = member.GetEnemyTransformTarget())
	{
		EXPECT_TRUE(chosen->GetComponent<engine::SpriteRenderer>()->IsVisible());
	}
	EXPECT_FALSE(open.GetComponent<engine::SpriteRenderer>()->IsVisible() &&
		member.GetEnemyTransformTarget() == nullptr);
	member.onBecamVisible = false;
	member.FindEnemy();
	EXPECT_EQ(member.GetEnemyTransformTarget(), &open);
}

TEST(CharacterZombieBaseSearch, RunsEveryFifthOfASecondAndDropsVanishedTargets)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.SetRangeFindEnemy(20.f);
	world.Step();
	EXPECT_FALSE(member.HaveZombieTarget());
	engine::GameObject &target = MakeTarget(world, {4.f, 0.f});
	// A quarter of a second is longer than the fifth between searches, so at least one search runs
	// after the target appears.
	world.RunSeconds(0.25);
	EXPECT_TRUE(member.HaveZombieTarget());
	target.SetActive(false);
	// No time passes after the target is switched off, so HaveZombieTarget has to notice by itself
	// instead of waiting for the next search.
	EXPECT_FALSE(member.HaveZombieTarget());
}

TEST(CharacterZombieBaseDamage, ShieldTimeline)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetMaxHealth(100);
	member.ActiveShieldTime(false);
	member.Hit(30);
	EXPECT_EQ(member.currentHealth, 100) << "the timed shield takes the hit";
	// Just long enough for the timed shield to run out, which leaves shieldActivated set as a
	// single charge.
	world.RunSeconds(5.1);
	EXPECT_FALSE(member.isTimeShield);
	EXPECT_TRUE(member.shieldActivated);
	member.Hit(30);
	EXPECT_EQ(member.currentHealth, 100) << "the charge left after the timed shield takes one hit";
	member.Hit(30);
	EXPECT_EQ(member.currentHealth, 100) << "and opens a short window";
	// The window opened by the spent charge has closed by now, so the next 30 damage lands in
	// full: 100 - 30 = 70.
	world.RunSeconds(0.3);
	member.Hit(30);
	EXPECT_EQ(member.currentHealth, 70);
	member.Hit(-5);
	EXPECT_EQ(member.currentHealth, 70) << "negative damage never heals";
}

TEST(CharacterZombieBaseLife, DeathPostsOnceAndReviveComesBackShielded)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetMaxHealth(50);
	int deaths = 0;
	const void *seen = nullptr;
	// The address of the local counter serves as the listener's key, and the same key is needed to
	// remove it at the end.
	game::EventDispatcher::I().RegisterListener(&deaths, game::EventID::PlayerDead,
		[&](const void *sender, const std::any &) {
			++deaths;
			seen = sender;
		});

	auto speed = std::make_shared<game::SpeedBuff>(5.f, 0.2f);
	speed->Apply(&member, nullptr);
	world.Step(2);
	EXPECT_FLOAT_EQ(member.moveSpeed, member.originalSpeed + 0.2f);

	// Damage beyond the remaining health is dropped: 80 against 50 leaves 0, not -30.
	member.Hit(80);
	EXPECT_TRUE(member.isDead);
	EXPECT_EQ(member.currentHealth, 0);
	// A second Dead and a hit on a dead member must both pass without posting PlayerDead again.
	member.Dead();
	member.Hit(10);
	EXPECT_EQ(deaths, 1);
	EXPECT_EQ(seen, &member);
	world.RunSeconds(0.6);
	EXPECT_TRUE(member.buffs.empty());
	EXPECT_FLOAT_EQ(member.moveSpeed, member.originalSpeed) << "the boost went with its own removal";

	member.Revive();
	EXPECT_FALSE(member.isDead);
	EXPECT_EQ(member.currentHealth, 50);
	EXPECT_TRUE(member.isTimeShield);
	EXPECT_TRUE(member.canAim && member.canShoot && member.canMove);
	member.Hit(10);
	EXPECT_EQ(member.currentHealth, 50);
	world.RunSeconds(3.1);
	EXPECT_FALSE(member.isTimeShield);

	// Revive on a living member only refills health.
	member.currentHealth = 20;
	member.Revive();
	EXPECT_EQ(member.currentHealth, 50);
	// The callback holds references to locals of this test, so leaving it registered would let a
	// later death write to variables that no longer exist.
	game::EventDispatcher::I().RemoveListener(&deaths, game::EventID::PlayerDead);
}

TEST(CharacterZombieBaseLife, PowerUpComputesFromTheBaseAndSurvivesBadRemoteFactors)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	EXPECT_GT(member.powValue, 0.f);
	member.SetDameShoot(10);
	member.SetShootSpeed(1.f);
	member.powValue = 2.f;
	member.Pow();
	// Calling Pow twice must not compound: the damage is 10 x 2 = 20, not 40, because the factor
	// is applied to the original value. DePow can then return to exactly 10.
	member.Pow();
	EXPECT_EQ(member.dameShoot, 20);
	EXPECT_FLOAT_EQ(member.shootSpeed, 2.f);
	member.DePow();
	EXPECT_EQ(member.dameShoot, 10);
	EXPECT_FLOAT_EQ(member.shootSpeed, 1.f);
	// The argument is a fraction here, unlike the healing call, which takes 50 for 50%. 10 x 1.25
	// = 12.5 is cut to 12 and becomes the new original as well.
	member.InscreaseDameShootWithPercent(0.25f);
	EXPECT_EQ(member.originalDameShoot, 12);
	EXPECT_EQ(member.dameShoot, 12);
}

TEST(CharacterZombieBaseLife, WinStopsTheCycleOnceAndForAll)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetRangeFindEnemy(20.f);
	MakeTarget(world, {4.f, 0.f});
	world.RunSeconds(0.5);
	EXPECT_TRUE(member.isShooting);
	member.Win();
	member.Win();
	EXPECT_TRUE(member.isWin);
	EXPECT_FALSE(member.isShooting);
	// The target is still in reach, so a count that stays put for two seconds shows that the
	// search does not start the cycle again after the win.
	const int shots = member.shots;
	world.RunSeconds(2.0);
	EXPECT_EQ(member.shots, shots);
	EXPECT_TRUE(member.endAnimShooting);
}

} // namespace

namespace {

// A corpse whose skeleton is not there yet gets its skin when the skeleton comes.
TEST(CharacterZombieBaseLife, TheCorpseWaitsForItsSkeletonToBeDressed)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieController>(game::CharacterNameType::Pistol);
	engine::GameObject &late = range.world.Create("LateCorpse", &member.Owner());
	auto &corpse = late.AddComponent<engine::SkeletonRenderer>();
	member.deadSkeletonMesh = &corpse;
	// Called while the renderer has no skeleton instance to dress, so the request has to be kept
	// until one exists.
	member.SetSkinForSkeletonDead(2);
	range.world.Step(3);
	ASSERT_FALSE(corpse.InstanceExists());
	auto *rigs = range.world.Engine().FindSystem<game::RigLibrary>();
	ASSERT_NE(rigs, nullptr);
	// Supplies the skeleton under its "Default" skin; the waiting request for skin 2 has to
	// replace that within the next two steps.
	corpse.SetData(rigs->Character(game::CharacterNameType::Pistol), "Default");
	range.world.Step(2);
	EXPECT_EQ(corpse.State().SkinName(), "skin/pistol_2");
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

} // namespace
