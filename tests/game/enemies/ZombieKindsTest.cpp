/*
 * Runs five kinds of zombie through short fights in a headless world and checks what each leaves
 * behind: blasts, coins, acid balls or achievement counts. The fixture owns one ZombieTestWorld,
 * and Started takes a zombie from its pool, gives it a one-row sheet, starts it and waits until it
 * has risen. From then on a test steps the world or calls Hit directly, then reads the zombie's
 * flags, the pool's active counts and the shared achievement map.
 */
#include "ZombieTestWorld.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/AxitFireController.h"
#include "game/items/DebuffHeathItemController.h"
#include "game/enemies/JumpZombie.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieCoinController.h"
#include "game/enemies/ZombieFireAxitController.h"
#include "game/framework/PoolingManager.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

using game::NamePrefabPool;
using game::ZombieBase;

namespace {

// health 21, damage 10, attack speed 1, move 3, reach 1.2, jump 4, throw 9, score 7,
// coins given per test, factor 1.
std::string Row(int coinPercentage)
{
	// The order must match the columns of ZombieTestWorld::kHeader. Row(100) gives
	// "1,21,10,1,3,1.2,4,9,7,100,1,0,0,0", where the leading 1 is the level and the three closing
	// zeros are the sprint columns.
	return "1,21,10,1,3,1.2,4,9,7," + std::to_string(coinPercentage) + ",1,0,0,0";
}

class ZombieKindsTest : public ::testing::Test {
protected:
	ZombieKindsTest()
	{
		// These kinds need a template before a zombie drops or spawns one, so they are registered
		// before any test body runs. The bare objects are enough here because the tests just count
		// them.
		for(NamePrefabPool kind : {NamePrefabPool::CoinIngame, NamePrefabPool::BuffHealthItem,
				NamePrefabPool::BuffSpeedItem, NamePrefabPool::Dynamite, NamePrefabPool::CoinBlast})
			w.AddBareTemplate(kind);
	}

	ZombieBase &Started(NamePrefabPool kind, engine::Vec2 at, int coinPercentage = 0, float levelZombie = 1.f)
	{
		ZombieBase &zombie = w.Take(kind, at);
		// The sheet is set between Take and SpawInRoom, so the zombie already holds the test's
		// numbers when it starts. The pointer stays valid because the world keeps its sheets.
		zombie.zombieStatsBaseData = &w.Sheet(Row(coinPercentage));
		zombie.SpawInRoom(nullptr, levelZombie, false, false, 0);
		w.RiseUp(zombie);
		return zombie;
	}

	test::ZombieTestWorld w;
	// Binds to a member of w, so it must stay declared after it. Looking up a key that was never
	// written inserts it with 0, which is what the checks for zero progress rely on.
	std::map<std::string, int> &progress = w.play.achievements;
};

TEST_F(ZombieKindsTest, ABoomZombieThatFinishesItsAttackBlowsUpAndLeavesASecondHarmlessBlast)
{
	w.AddMember({0.9f, 0.f});
	ZombieBase &boom = Started(NamePrefabPool::ZombieBoom, {0.f, 0.f});
	// The step limit keeps a zombie that never attacks from hanging the test; the check after the
	// loop then fails instead.
	for(int i = 0; i < 100 && !boom.isDead; ++i)
		w.world.Step();
	EXPECT_TRUE(boom.isDead);
	EXPECT_FALSE(boom.Owner().ActiveSelf()) << "released at once";
	EXPECT_EQ(w.Active(NamePrefabPool::Dynamite), 2);
	EXPECT_EQ(progress["12"], 1);

	// The blasts go back to the pool once their effect has played, so count from here.
	ZombieBase &shot = Started(NamePrefabPool::ZombieBoom, {10.f, 10.f});
	// Taken after the second zombie has risen, since those steps may already have returned earlier
	// blasts to the pool.
	const int blastsBefore = w.Active(NamePrefabPool::Dynamite);
	shot.Hit(1000, false);
	EXPECT_EQ(w.Active(NamePrefabPool::Dynamite), blastsBefore + 1) << "killed first: only the harmless blast";
}

TEST_F(ZombieKindsTest, ACoinZombieSpillsACoinPerHitAndTwoMoreByChanceAndNeverChases)
{
	w.AddMember({2.f, 0.f});
	ZombieBase &rich = Started(NamePrefabPool::ZombieCoin, {0.f, 0.f}, 100);
	w.world.RunSeconds(0.5);
	EXPECT_FALSE(rich.isFollowPlayer) << "it only wanders";
	EXPECT_FALSE(rich.isAttacking);
	// Two hits of 5 leave 11 of the 21 health, so the zombie survives both and the coins counted
	// next come from hits alone. The hit of 100 then kills it: 2 + 1 + 2 = 5.
	rich.Hit(5, false);
	rich.Hit(5, false);
	EXPECT_EQ(w.Active(NamePrefabPool::CoinIngame), 2);
	rich.Hit(100, false);
	EXPECT_EQ(w.Active(NamePrefabPool::CoinIngame), 5) << "one for the last hit, two for the death";
	EXPECT_EQ(w.Active(NamePrefabPool::CoinBlast), 1);

	// With a coin percentage of 0 the death adds nothing, so the count goes from 5 to 6 for the
	// one hit.
	ZombieBase &poor = Started(NamePrefabPool::ZombieCoin, {5.f, 5.f}, 0);
	poor.Hit(100, false);
	EXPECT_EQ(w.Active(NamePrefabPool::CoinIngame), 6) << "only the coin of the hit";
}

TEST_F(ZombieKindsTest, AJumpZombieLeapsAtATargetInJumpReachAndCannotAttackInTheAir)
{
	// At distance 3 the member is inside the jump reach of 4 but outside the attack reach of 1.2,
	// so a leap has to come before a melee attack.
	engine::GameObject &member = w.AddMember({3.f, 0.f});
	auto &jumper = dynamic_cast<game::JumpZombie &>(Started(NamePrefabPool::ZombieJump, {0.f, 0.f}));
	EXPECT_FLOAT_EQ(jumper.rangeCanJumpPlayer, 4.f);
	for(int i = 0; i < 50 && !jumper.justJump; ++i)
		w.world.Step();
	ASSERT_TRUE(jumper.justJump);
	EXPECT_TRUE(jumper.isJumping);
	// Attack is called by hand in mid-air to prove that the jump itself blocks it, not just the
	// distance.
	jumper.Attack();
	EXPECT_FALSE(jumper.isAttacking) << "no attack during the jump";
	for(int i = 0; i < 100 && jumper.justJump; ++i)
		w.world.Step();
	EXPECT_FALSE(jumper.justJump);
	EXPECT_LT(engine::Vec2::Distance(jumper.Owner().GetTransform().Position().XY(),
				  member.GetTransform().Position().XY()),
		1.2f)
		<< "landed where the target stood";
	for(int i = 0; i < 30 && !jumper.isAttacking; ++i)
		w.world.Step();
	EXPECT_TRUE(jumper.isAttacking) << "in reach after the landing";

	jumper.Hit(1000, false);
	EXPECT_EQ(progress["12"], 0) << "a jump zombie adds no achievement progress";
	EXPECT_EQ(w.Active(NamePrefabPool::BuffHealthItem) + w.Active(NamePrefabPool::BuffSpeedItem), 0);
}

TEST_F(ZombieKindsTest, AnAcidThrowerThrowsThreeBallsThatBurnWithTheDamageOfTheirThrow)
{
	// Distance 6 lies inside the throw range of 9 and far outside the melee reach of 1.2.
	engine::GameObject &member = w.AddMember({6.f, 0.f});
	auto &thrower =
		dynamic_cast<game::ZombieFireAxitController &>(Started(NamePrefabPool::ZombiePosion, {0.f, 0.f}));
	EXPECT_FLOAT_EQ(thrower.rangeTargetAxit, 9.f);
	w.world.RunSeconds(4.2);
	ASSERT_TRUE(thrower.isThrowBoom) << "a volley once the countdown ran out";
	EXPECT_FALSE(thrower.isAttacking) << "never a melee attack";
	// The target walks away during the volley: each throw aims where it stands then.
	member.GetTransform().SetPosition(engine::Vec2{7.f, 3.f});
	for(int i = 0; i < 400 && thrower.isThrowBoom; ++i)
		w.world.Step();
	EXPECT_FALSE(thrower.isThrowBoom);
	EXPECT_TRUE(thrower.isFollowPlayer);
	EXPECT_GE(w.pool->TotalInstances(NamePrefabPool::AxitFire), 1);
	EXPECT_EQ(w.world.ErrorCount(), 0);

	// A ball in flight keeps its thrower's damage even if the thrower dies and rises again.
	const int before = w.pool->ActiveInstances(NamePrefabPool::AxitFire);
	thrower.ThrowAxit();
	// Waits for the active count to change, so the thrower is killed only after the new ball has
	// left the pool.
	for(int i = 0; i < 40 && w.pool->ActiveInstances(NamePrefabPool::AxitFire) == before; ++i)
		w.world.Step();
	thrower.Hit(1000, false);
	w.world.RunSeconds(2.5);
	ZombieBase &again = w.Take(NamePrefabPool::ZombiePosion, {0.f, 0.f});
	again.zombieStatsBaseData = &w.Sheet(Row(0));
	// This start uses level 5 where the first used 1, while the ball is still expected to tick for
	// 10, the damage column of the sheet.
	again.SpawInRoom(nullptr, 5.f, false, false, 0);
	bool found = false;
	for(int i = 0; i < 50 && !found; ++i)
	{
		w.world.Step();
		const game::ParrentPoolInfo *info = w.pool->FindPool(NamePrefabPool::AxitFire);
		ASSERT_NE(info, nullptr);
		// The pool's list is searched for a ball that is active and whose acid pool is open. Each
		// handle is checked for null before use, and found makes the test fail if no pool opens
		// within the 50 steps.
		for(const auto &handle : info->listObject)
			if(engine::GameObject *ball = handle.Get(); ball && ball->ActiveInHierarchy())
				if(auto *fire = ball->GetComponent<game::AxitFireController>(); fire && fire->IsPoolOpen())
				{
					found = true;
					EXPECT_EQ(fire->debuffHeathItemController->tickHealth, 10) << "damage of the launch";
					ASSERT_NE(fire->axitParticle, nullptr);
					EXPECT_TRUE(fire->axitParticle->IsPlaying()) << "the acid pool bubbles while it is open";
				}
	}
	EXPECT_TRUE(found);
	EXPECT_EQ(progress["12"], 0);
}

TEST_F(ZombieKindsTest, OrdinaryKindsCountTowardsTheirAchievements)
{
	// A hit of 1000 is far above the 21 health, so each zombie dies at once. Both kills count
	// under "12" and "03", but just one of them under "15".
	Started(NamePrefabPool::ZombieNormal, {0.f, 0.f}).Hit(1000, false);
	Started(NamePrefabPool::ZombieTank, {3.f, 0.f}).Hit(1000, false);
	EXPECT_EQ(progress["12"], 2);
	EXPECT_EQ(progress["03"], 2);
	EXPECT_EQ(progress["15"], 1);
	EXPECT_EQ(progress["16"], 0);
}

} // namespace
