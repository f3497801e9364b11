/*
 * Checks an ordinary zombie's life from spawn to pool: its numbers, damage, chase, attack,
 * slow-downs, debuffs, drops and retirement. Started takes a zombie from the pool, gives it the
 * stats row below and spawns it; RiseUp then ends the spell in which it cannot be hit, which most
 * tests need before acting on it. From there a test either calls the zombie directly or steps the
 * world and lets it decide for itself. Many expected values are worked out from the row's 21
 * health, 10 damage and speed 3. Zombies and pool belong to the fixture's world, while the event
 * dispatcher is shared, so listeners are removed by the test that added them.
 */
#include "ZombieTestWorld.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieAttackCollider.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/squad/BulletBase.h"
#include "game/squad/Debuff.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using game::NamePrefabPool;
using game::ZombieBase;

namespace {

// health 21, damage 10, attack speed 1.5, move 3, reach 1.2, jump 4, throw 9, score 7,
// coins 25 %, factor 2.
constexpr const char *kRow = "1,21,10,1.5,3,1.2,4,9,7,25,2,0,0,0";

// A debuff that counts its updates and never ends by itself.
class CountingDebuff : public game::Debuff {
public:
	explicit CountingDebuff(std::string name) : name(std::move(name)) {}
	// Public, so a test that keeps its pointer can tell whether this very instance is still being
	// run.
	int updates = 0;
	// The same type for all instances: the tests tell debuffs apart by Name alone.
	game::BuffDebuffType Type() const override { return game::BuffDebuffType::PoisonDebuff; }
	std::string_view Name() const override { return name; }
	// The copy takes over the current count and then counts on its own.
	std::shared_ptr<game::Debuff> Clone() const override { return std::make_shared<CountingDebuff>(*this); }
	void Update(float) override { ++updates; }

private:
	std::string name;
};

class ZombieBaseTest : public ::testing::Test {
protected:
	ZombieBase &Started(NamePrefabPool kind, engine::Vec2 at, float levelZombie = 1.f, bool tutorial = false,
		bool home = false)
	{
		ZombieBase &zombie = w.Take(kind, at);
		// Set before SpawInRoom, which works out health, damage and speed from the sheet.
		zombie.zombieStatsBaseData = &w.Sheet(kRow);
		zombie.SpawInRoom(nullptr, levelZombie, tutorial, home, 0);
		return zombie;
	}
	float Distance(const ZombieBase &z, const engine::GameObject &o) const
	{
		// Measured in the plane; z is left out.
		return engine::Vec2::Distance(z.Owner().GetTransform().Position().XY(), o.GetTransform().Position().XY());
	}

	test::ZombieTestWorld w;
};

TEST_F(ZombieBaseTest, NumbersFollowTheLevelMultiplierExceptForTutorialAndHomeZombies)
{
	struct Case {
		float level;
		bool tutorial;
		bool home;
		int64_t dame;
		int64_t health;
	};
	// At 1.5, damage is 10 * 1.5 = 15 and health 21 * 1.5 = 31.5, cut to 31. At 2.7, health 56.7
	// becomes 56. A quarter gives 2.5 cut to 2 and 5.25 cut to 5. At 1e30 the product is far
	// beyond int64_t, so it must stop at the maximum instead of going through an overflowing
	// conversion.
	const Case cases[] = {
		{1.f, false, false, 10, 21},
		{0.f, false, false, 10, 21},   // 0 or below counts as 1
		{-3.f, false, false, 10, 21},
		{1.5f, false, false, 15, 31},  // truncated, never rounded
		{2.7f, false, false, 27, 56},
		{3.f, true, false, 2, 5},      // a quarter, whatever the multiplier
		{3.f, false, true, 2, 5},
		{1e30f, false, false, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
	};
	for(const Case &c : cases)
	{
		ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f}, c.level, c.tutorial, c.home);
		SCOPED_TRACE("level " + std::to_string(c.level));
		EXPECT_EQ(z.dame, c.dame);
		EXPECT_EQ(z.health, c.health);
		EXPECT_EQ(z.currentHealth, c.health);
		EXPECT_EQ(z.attackCollider->dame, c.dame) << "the hit box deals the zombie's damage";
		EXPECT_FLOAT_EQ(z.attackSpeed, 1.5f);
		EXPECT_FLOAT_EQ(z.speedMove, 3.f);
		EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 3.f);
		EXPECT_FLOAT_EQ(z.rangeCanAttackPlayer, 1.2f);
		EXPECT_EQ(z.GetZombieScore(), 7);
		// Put away before the next case, so zombies do not pile up on the same spot.
		z.Owner().SetActive(false);
	}
}

TEST_F(ZombieBaseTest, CoinValueDividesTheLowestUpgradeCostAndAZeroFactorCountsAsOne)
{
	const int64_t lowest = game::GameData::I().LowestCoinUpgradeCharacterCurrent();
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	// Divided as float and then cut, the way the zombie is expected to do it: a cost of 25 would
	// give 12.5 and so 12 coins.
	EXPECT_EQ(z.valueCoin, static_cast<int64_t>(static_cast<float>(lowest) / 2.f));
	z.SetFactorCoin(0.f);
	EXPECT_EQ(z.valueCoin, lowest);
	z.SetZombieType(game::ZombieType::CoinZombie);
	// The type is set first, because the value is worked out anew when the factor is set; a factor
	// of 4 would otherwise show as a quarter.
	z.SetFactorCoin(4.f);
	EXPECT_EQ(z.valueCoin, lowest) << "a coin zombie's coins are not divided";
}

TEST_F(ZombieBaseTest, AZombieWithoutASheetPlaysWithDefaultNumbers)
{
	// Taken directly instead of through Started, which would hand it a sheet.
	ZombieBase &z = w.Take(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	z.zombieStatsBaseData = nullptr;
	z.SpawInRoom(nullptr, 2.f, false, false, 0);
	// 40 at multiplier 2, so the default base health is 20.
	EXPECT_EQ(z.health, 40);
	EXPECT_EQ(z.GetZombieScore(), 0);
	EXPECT_EQ(w.world.ErrorCount(), 0);
}

TEST_F(ZombieBaseTest, DamageIsIgnoredWhileRisingClampedAtZeroAndEndsInDeath)
{
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	// Guards the next check: without a spawn clip the blow of 5 would land.
	ASSERT_TRUE(z.isSpawning) << "the template has a spawn clip";
	z.Hit(5, false);
	EXPECT_EQ(z.currentHealth, 21) << "cannot be hit while rising";
	w.RiseUp(z);
	z.Hit(-5, false);
	EXPECT_EQ(z.currentHealth, 21) << "a negative blow does not heal";
	z.Hit(0, false);
	EXPECT_EQ(z.currentHealth, 21);
	z.HitWithStay(4, false);
	z.HitWithStay(4, false);
	EXPECT_EQ(z.currentHealth, 17) << "a second lingering hit within 0.1 s is ignored";
	// Just past the 0.1 s window, so the next lingering hit counts: 17 - 4 = 13.
	w.world.RunSeconds(0.12);
	z.HitWithStay(4, false);
	EXPECT_EQ(z.currentHealth, 13);
	z.Hit(1000, false);
	EXPECT_EQ(z.currentHealth, 0);
	EXPECT_TRUE(z.isDead);
	z.Hit(1, false);
	EXPECT_EQ(z.currentHealth, 0);
	// Time for the die clip and the fade, after which the object must be inactive.
	w.world.RunSeconds(3.0);
	EXPECT_FALSE(z.Owner().ActiveSelf()) << "the death presentation returns it to the pool";
}

// Squad members look for targets on the "Character" layer: a zombie from its template
// stands there with its body, and its melee hit box does not.
TEST_F(ZombieBaseTest, TheBodyStandsOnTheLayerTheSquadSearches)
{
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {3.f, 3.f});
	w.RiseUp(z);
	w.world.Step();
	std::vector<engine::Collider2D *> found;
	// Centred one unit above the spawn point with radius 2, so the body lies well inside. A second
	// collider of the zombie on this layer and within the circle would make the count 2.
	w.world.Physics().OverlapCircle({3.f, 4.f}, 2.f, engine::LayerMask::Of({"Character"}), false, found);
	ASSERT_EQ(found.size(), 1u);
	EXPECT_EQ(found.front()->Owner().GetComponent<ZombieBase>(), &z);
	EXPECT_TRUE(found.front()->Owner().CompareTag("Enemy"));
}

// The kill is announced once on the bus with the zombie itself, which the run's
// counters read to tell bosses from the rest.
TEST_F(ZombieBaseTest, DeathIsAnnouncedOnceWithTheZombie)
{
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	std::vector<ZombieBase *> announced;
	// Only its address matters, as the key for adding and removing the listener.
	const int listener = 0;
	game::EventDispatcher::I().RegisterListener(&listener, game::EventID::ZombieDead,
		[&announced](const void *, const std::any &param) {
			// Null when the event carries another type. The list would then stay empty and the
			// size check below would fail, so the parameter's exact type is tested too.
			if(ZombieBase *const *dead = game::ParamAs<ZombieBase *>(param))
				announced.push_back(*dead);
		});
	z.Hit(10, false);
	EXPECT_TRUE(announced.empty()) << "a wound is no kill";
	z.Hit(1000, false);
	z.Hit(1000, false);
	// Removed before the ASSERT, which leaves the test on failure; the callback would otherwise
	// outlive the vector it refers to.
	game::EventDispatcher::I().RemoveListener(&listener, game::EventID::ZombieDead);
	ASSERT_EQ(announced.size(), 1u);
	EXPECT_EQ(announced.front(), &z);
}

TEST_F(ZombieBaseTest, ChasesTheNearestMemberOverTheSharedFieldAndWandersWhenNoneIsLeft)
{
	// Twelve units to the right against seven to the left, so the nearer member is not the first
	// one added.
	engine::GameObject &far = w.AddMember({12.f, 0.f});
	engine::GameObject &near = w.AddMember({-7.f, 0.f});
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	w.world.RunSeconds(0.3);
	EXPECT_TRUE(z.isFollowPlayer);
	EXPECT_EQ(z.playerTrans.Live(), &near);
	EXPECT_TRUE(z.aiPath->FollowsField());
	// Read once the chase is under way, so only searches made during the next second would show.
	const int64_t searches = w.world.Nav().SearchCount();
	const float before = Distance(z, near);
	w.world.RunSeconds(1.0);
	// At speed 3 a second covers up to 3 units, and half of that is asked for. Starting 7 away,
	// the zombie is still outside its reach of 1.2 afterwards, so no attack interrupts the walk.
	EXPECT_LT(Distance(z, near), before - 1.5f);
	EXPECT_EQ(w.world.Nav().SearchCount(), searches) << "a chase searches no path of its own";
	// The skeleton is mirrored by the sign of its x scale: negative faces left, positive right.
	const auto facing = [&z] { return z.mainSkeleton->Owner().GetTransform().LocalScale().x; };
	EXPECT_LT(facing(), 0.f) << "it faces the member it chases, to its left";

	w.RemoveMember(near);
	w.world.RunSeconds(0.3);
	EXPECT_EQ(z.playerTrans.Live(), &far);
	EXPECT_GT(facing(), 0.f) << "and turns to the next one, to its right";
	w.RemoveMember(far);
	w.world.RunSeconds(0.2);
	EXPECT_FALSE(z.isFollowPlayer);
	EXPECT_TRUE(z.moveRandom);
	EXPECT_FALSE(z.playerTrans.Live());
	const engine::Vec2 start = z.Owner().GetTransform().Position().XY();
	w.world.RunSeconds(2.0);
	EXPECT_TRUE(z.aiPath->HasDestination());
	EXPECT_LE(engine::Vec2::Distance(z.aiPath->Destination(), start), 20.5f) << "wandering picks points within 20";
	EXPECT_GT(engine::Vec2::Distance(z.Owner().GetTransform().Position().XY(), start), 0.5f);
}

// The nearest in 3D, the first of equals in list order, gaps skipped, none for an empty list.
TEST_F(ZombieBaseTest, TheClosestEnemyIsTheFirstOfTheNearest)
{
	engine::Transform &east = w.AddMember({3.f, 0.f}).GetTransform();
	engine::Transform &west = w.AddMember({-3.f, 0.f}).GetTransform();
	engine::Transform &far = w.AddMember({0.f, 8.f}).GetTransform();
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	// From the origin the distances are 8, 3 and 3 after the skipped null. West replaces far, and
	// east, being equal and not nearer, must not replace west.
	const std::vector<engine::Transform *> list{nullptr, &far, &west, &east};
	EXPECT_EQ(z.GetClosestEnemy(list), &west);
	const std::vector<engine::Transform *> reversed{&east, &west, nullptr};
	EXPECT_EQ(z.GetClosestEnemy(reversed), &east);
	EXPECT_EQ(z.GetClosestEnemy({}), nullptr);
	EXPECT_EQ(z.GetClosestEnemy(std::vector<engine::Transform *>{nullptr}), nullptr);
}

TEST_F(ZombieBaseTest, AnAttackInReachHitsOnceInsideTheClipsHitWindowThenTheChaseResumes)
{
	// Inside the reach of 1.2 from the start, so the attack needs no walk.
	engine::GameObject &member = w.AddMember({0.9f, 0.f});
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	bool attacked = false;
	bool openedBefore = false;
	float openSeconds = 0.f;
	// At most 60 frames of 0.02 s, or 1.2 s, for the attack to begin.
	for(int i = 0; i < 60 && !attacked; ++i)
	{
		w.world.Step();
		attacked = z.isAttacking;
		// Also read in the frame where the attack starts, so the hit box must still be shut then
		// and open only later in the clip.
		openedBefore = openedBefore || z.attackCollider->IsOpen();
	}
	ASSERT_TRUE(attacked);
	EXPECT_FALSE(openedBefore) << "the hit box is shut outside attacks";
	EXPECT_FALSE(z.AgentMayMove()) << "the zombie stands while it strikes";
	// 45 frames are 0.9 s. Each frame with the box open adds 0.02 s, so the lower bound below
	// needs at least three such frames.
	for(int i = 0; i < 45; ++i)
	{
		w.world.Step();
		if(z.attackCollider->IsOpen())
			openSeconds += 0.02f;
	}
	EXPECT_GT(openSeconds, 0.05f);
	EXPECT_LT(openSeconds, 0.3f) << "only a window of the clip, not the whole attack";
	EXPECT_GE(z.attackCollider->HitCount(), 1);
	EXPECT_FALSE(z.attackCollider->IsOpen());
	w.world.RunSeconds(0.3);
	EXPECT_TRUE(z.isFollowPlayer || z.isAttacking) << "back to the chase (and at it again)";
	(void)member;
}

TEST_F(ZombieBaseTest, ATargetInReachButMoreThanOneUnitAboveIsNotAttacked)
{
	// About 1.105 away and so within the reach of 1.2, which leaves the height of 1.1 as the
	// reason to refuse.
	w.AddMember({0.1f, 1.1f});
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	// Movement is switched off and the chase state set by hand, then the two decision steps are
	// called directly. No frame runs in between, so the offset stays exactly as placed.
	z.SetAIPath(false);
	z.isFollowPlayer = true;
	z.FindPlayer();
	z.CheckEnemyFollowPlayer();
	EXPECT_FALSE(z.isAttacking);
}

TEST_F(ZombieBaseTest, SlowDownsKeepTheLargerFactorAndRestartTheirTimer)
{
	struct Case {
		float first;
		float second;
	};
	// Both orders, since simply keeping the first or the last factor would pass one of them.
	for(const Case c : {Case{0.5f, 0.8f}, Case{0.8f, 0.5f}})
	{
		ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
		w.RiseUp(z);
		z.Slowdown(c.first);
		w.world.RunSeconds(0.6);
		z.Slowdown(c.second);
		// The factor is the share of speed that is left, so the larger one is the milder
		// slow-down: 0.8 * 3 = 2.4.
		EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.8f * 3.f);
		// Now 1.3 s after the first hit but 0.7 s after the second. A timer still running from the
		// first would have ended at 1 s.
		w.world.RunSeconds(0.7);
		EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.8f * 3.f) << "the second hit restarted the second";
		// Brings it to 1.1 s after the second hit, past the one-second timer.
		w.world.RunSeconds(0.4);
		EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 3.f);
		EXPECT_EQ(z.currentPercentSlow, 0.f);
		z.Owner().SetActive(false);
	}
}

TEST_F(ZombieBaseTest, FreezeAreasAndBlackHolesHoldUntilTheLastLetsGo)
{
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	// Slow turret fire into a freeze area: the frozen speed stays in force.
	z.SetFreeze(true);
	// Here the number is the percentage taken away, unlike Slowdown's share that is left: 3 less
	// 80 % is 0.6.
	z.ChangeSpeedMoveWithPercent(false, 80.f);
	EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.6f);
	z.Slowdown(0.8f);
	EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.6f);
	// Longer than Slowdown's one second, so the end of that timer must not bring back full speed
	// inside the area.
	w.world.RunSeconds(1.2);
	EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.6f);
	// A second overlapping area; the zombie leaves the first, in either order of calls.
	z.SetFreeze(true);
	z.ChangeSpeedMoveWithPercent(false, 80.f);
	// The first area lets go with the speed reset before the freeze, the second the other way
	// round. One of two holds remains after the first pair, so the reset must not restore the
	// speed yet.
	z.ResetSpeedMove();
	z.SetFreeze(false);
	EXPECT_TRUE(z.isFreeze);
	EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 0.6f);
	z.SetFreeze(false);
	z.ResetSpeedMove();
	EXPECT_FALSE(z.isFreeze);
	EXPECT_FLOAT_EQ(z.AgentMaxSpeed(), 3.f);

	// Two black holes.
	z.SetFollowPlayer(true);
	// Holds are counted, not just switched on: two calls with true need two with false before the
	// zombie is free.
	z.SetSuckIn(true, {5.f, 0.f});
	z.SetSuckIn(true, {6.f, 0.f});
	EXPECT_FALSE(z.AgentMayMove());
	z.DelayFollowPlayer();
	EXPECT_FALSE(z.AgentMayMove()) << "a held zombie does not walk off";
	// Both holes lie to the right, so the pull must give a positive x velocity.
	z.SuckInForce(100.f);
	EXPECT_GT(z.myRigidbody->Velocity().x, 0.f);
	z.SetSuckIn(false, {});
	EXPECT_TRUE(z.isSuckIn);
	EXPECT_FALSE(z.AgentMayMove());
	z.SetSuckIn(false, {});
	EXPECT_FALSE(z.isSuckIn);
	// The last release also stops the pull, or the zombie would go on sliding.
	EXPECT_EQ(z.myRigidbody->Velocity().x, 0.f);
}

TEST_F(ZombieBaseTest, AHoleThatClosesMidAttackLetsTheAttackEndAndTheChaseGoOn)
{
	w.AddMember({0.9f, 0.f});
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	for(int i = 0; i < 60 && !z.isAttacking; ++i)
		w.world.Step();
	ASSERT_TRUE(z.isAttacking);
	// Centred on the spawn point, close to where the zombie stands.
	z.SetSuckIn(true, {0.f, 0.f});
	// Five frames are 0.1 s, short enough for the attack to be still running when the hole closes.
	w.world.Step(5);
	z.SetSuckIn(false, {});
	EXPECT_FALSE(z.AgentMayMove()) << "the release does not cut the attack short";
	// Time for the attack to finish. A zombie left stuck by the hole would be neither chasing nor
	// attacking by then.
	w.world.RunSeconds(1.2);
	EXPECT_TRUE(z.isFollowPlayer || z.isAttacking);
	EXPECT_EQ(w.world.ErrorCount(), 0);
}

TEST_F(ZombieBaseTest, ADebuffOfTheSameNameReplacesTheOneInForce)
{
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	auto first = std::make_shared<CountingDebuff>("Poison");
	z.ApplyDebuff(first);
	// An applied debuff joins the list during the next frame, not at the call.
	w.world.Step();
	ASSERT_EQ(z.debuffs.size(), 1u);
	w.world.Step();
	// One update after two frames: the first frame takes the debuff in, and the second is the
	// first to run it.
	EXPECT_EQ(first->updates, 1);
	auto second = std::make_shared<CountingDebuff>("Poison");
	auto doubled = std::make_shared<CountingDebuff>("Poison");
	z.ApplyDebuff(doubled);
	// Both wait for the same frame, and the later call must win. The one passed over is never
	// updated, as the last check shows.
	z.ApplyDebuff(second);
	w.world.Step();
	EXPECT_EQ(first->updates, 2) << "updated once more, then removed";
	ASSERT_EQ(z.debuffs.size(), 1u);
	EXPECT_EQ(z.debuffs.front(), second) << "two in one frame never stack";
	w.world.Step();
	EXPECT_EQ(second->updates, 1);
	EXPECT_EQ(doubled->updates, 0);
}

TEST_F(ZombieBaseTest, APooledZombieStartsItsNextLifeClean)
{
	// This kind is used because its death returns it at once, with no presentation to wait for.
	ZombieBase &z = w.Take(NamePrefabPool::ZombieBoom, {0.f, 0.f});
	z.zombieStatsBaseData = &w.Sheet(kRow);
	z.SpawInRoom(nullptr, 1.f, false, false, 0);
	w.RiseUp(z);
	// From here each lasting effect is put on the zombie, so that anything the next spawn failed
	// to reset would show.
	auto burn = std::make_shared<CountingDebuff>("Burn");
	z.ApplyDebuff(burn);
	z.Slowdown(0.5f);
	z.SetFreeze(true);
	z.ChangeSpeedMoveWithPercent(false, 50.f);
	z.SetSuckIn(true, {3.f, 3.f});
	w.world.Step(2);
	z.Hit(1000, false);
	ASSERT_FALSE(z.Owner().ActiveSelf()) << "a boom zombie goes back to the pool at once";

	ZombieBase &again = w.Take(NamePrefabPool::ZombieBoom, {2.f, 0.f});
	// The checks below prove something only if the pool hands out the same object again.
	ASSERT_EQ(&again, &z);
	// The sheet is not set again. The object still has it from its last life, hence the 21 health
	// and speed 3 expected below.
	again.SpawInRoom(nullptr, 1.f, false, false, 0);
	w.RiseUp(again);
	const int burnTicks = burn->updates;
	w.world.RunSeconds(0.6);
	EXPECT_EQ(burn->updates, burnTicks) << "no burn tick from the last life";
	EXPECT_TRUE(again.debuffs.empty());
	EXPECT_EQ(again.currentPercentSlow, 0.f);
	EXPECT_EQ(again.FreezeCount(), 0);
	EXPECT_EQ(again.SuckInCount(), 0);
	EXPECT_FLOAT_EQ(again.AgentMaxSpeed(), 3.f);
	EXPECT_FALSE(again.isDead);
	EXPECT_EQ(again.currentHealth, 21);
}

TEST_F(ZombieBaseTest, DropChancesOverManySeededKills)
{
	// Bare objects stand in for the drops. They stay active once dropped, so counting active
	// instances counts drops.
	for(NamePrefabPool kind : {NamePrefabPool::CoinIngame, NamePrefabPool::BuffHealthItem,
			NamePrefabPool::BuffSpeedItem, NamePrefabPool::Dynamite})
		w.AddBareTemplate(kind);
	constexpr int kRounds = 5;
	constexpr int kPerRound = 200;
	for(int round = 0; round < kRounds; ++round)
	{
		// Spread over a grid of 20 columns and 10 rows: i = 45 stands at (5, 2). Dead is called
		// directly, so the zombies need not rise first.
		for(int i = 0; i < kPerRound; ++i)
			Started(NamePrefabPool::ZombieNormal, {static_cast<float>(i % 20), static_cast<float>(i / 20)}).Dead();
		// Lets the bodies go back to the pool before the next 200 are taken.
		w.world.RunSeconds(2.5);
	}
	// For 1000 kills at the row's 25 % one deviation is sqrt(1000 * 0.25 * 0.75), about 13.7,
	// hence 55. At 1 % it is about 3.15, hence 12.
	const int kills = kRounds * kPerRound;
	// Four standard deviations of the binomial counts.
	EXPECT_NEAR(w.Active(NamePrefabPool::CoinIngame), kills * 0.25, 55.0);
	EXPECT_NEAR(w.Active(NamePrefabPool::BuffHealthItem), kills * 0.01, 12.0);
	EXPECT_NEAR(w.Active(NamePrefabPool::BuffSpeedItem), kills * 0.01, 12.0);
	EXPECT_EQ(w.Active(NamePrefabPool::ZombieNormal), 0) << "every body went back to the pool";

	// Earlier drops are still active, so the home-screen kills are measured against this count. At
	// 25 % they would add about 25 coins.
	const int coins = w.Active(NamePrefabPool::CoinIngame);
	for(int i = 0; i < 100; ++i)
		Started(NamePrefabPool::ZombieNormal, {0.f, 0.f}, 1.f, false, true).Dead();
	w.world.RunSeconds(2.5);
	EXPECT_EQ(w.Active(NamePrefabPool::CoinIngame), coins) << "home-screen zombies drop nothing";
}

TEST_F(ZombieBaseTest, WinSendsChasersWanderingAndTheGroundReturnRetiresWithoutAKill)
{
	w.AddMember({6.f, 0.f});
	ZombieBase &z = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(z);
	w.world.RunSeconds(0.2);
	ASSERT_TRUE(z.isFollowPlayer);
	// Posted as a cleared level would do it. The member is still there, so the zombie gives up the
	// chase because of the event, not for want of a target.
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::Win);
	w.world.RunSeconds(0.2);
	EXPECT_FALSE(z.canFindPlayer);
	EXPECT_FALSE(z.isFollowPlayer);
	EXPECT_TRUE(z.moveRandom);

	engine::GameObject &hole = w.world.Create("GroundSpawn");
	hole.GetTransform().SetPosition(engine::Vec2{-3.f, 0.f});
	z.SetPosGroundSpawn(hole.GetHandle());
	z.SetMoveToGroundSpawn();
	// The hole is a few units away at speed 3, so about a second of walking; the rest is margin.
	w.world.RunSeconds(3.0);
	EXPECT_TRUE(z.isDead) << "retired into the ground";
	// A blow after retiring must not disturb the way back to the pool.
	z.Hit(5, false);
	w.world.RunSeconds(1.5);
	EXPECT_FALSE(z.Owner().ActiveSelf());
}

} // namespace

// The turret's burning and slowing rounds, fired at a zombie as a real projectile.
TEST_F(ZombieBaseTest, FlameRoundsBurnOverTimeAndSlowRoundsSlowUntilTheirTimer)
{
	const auto fire = [this](game::BulletEffect effect) -> game::BulletBase & {
		engine::GameObject *object = w.pool->GetObject(NamePrefabPool::PistolBullet0, engine::Vec3{-4.f, 1.f, 0.f});
		EXPECT_NE(object, nullptr);
		game::BulletBase &bullet = *object->GetComponent<game::BulletBase>();
		// Every round gets both configurations, and the effect alone decides which applies, so
		// each half of the test also shows that the other effect stays out. All of it is set
		// before MoveBullet launches the round.
		bullet.bulletEffect = effect;
		bullet.SetFlameEffectConfig(2.f, 4, 3);
		bullet.SetSlowEffectConfig(0.5f, 1.f);
		bullet.SetDame(1, false);
		bullet.MoveBullet();
		return bullet;
	};

	ZombieBase &burning = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(burning);
	game::BulletBase &flame = fire(game::BulletEffect::Flame);
	// 15 frames are 0.3 s, enough for the round to cross the 4 units and stop.
	w.world.Step(15);
	ASSERT_FALSE(flame.IsFlying());
	ASSERT_NE(flame.debuff, nullptr) << "the round keeps the burn it made";
	ASSERT_EQ(burning.debuffs.size(), 1u);
	EXPECT_NE(burning.debuffs.front(), flame.debuff) << "the zombie burns on its own copy";
	EXPECT_EQ(burning.debuffs.front()->Name(), "Flame");
	// 21 less the round's 1; the burn's first tick lands with the hit.
	const int32_t afterHit = 20;
	// 21 - 1 for the round, then - 3 for the first tick, leaves 17.
	EXPECT_EQ(burning.currentHealth, afterHit - 3);
	// Four ticks over 2 s come every 0.5 s, so after another second some but not all have landed:
	// below 17, above 8.
	w.world.RunSeconds(1.0);
	EXPECT_LT(burning.currentHealth, afterHit - 3) << "burning between the hit and the end";
	EXPECT_GT(burning.currentHealth, afterHit - 12);
	w.world.RunSeconds(1.5);
	EXPECT_EQ(burning.currentHealth, afterHit - 4 * 3) << "four ticks of 3 over 2 s, then no more";
	EXPECT_TRUE(burning.debuffs.empty());
	// Another second, in which a fifth tick would show as 5 health instead of 8.
	w.world.RunSeconds(1.0);
	EXPECT_EQ(burning.currentHealth, afterHit - 12);
	EXPECT_FLOAT_EQ(burning.AgentMaxSpeed(), 3.f) << "a flame round does not slow";
	// Put away so that it is not in the path of the next round, fired at the same spot.
	burning.Owner().SetActive(false);

	ZombieBase &slowed = Started(NamePrefabPool::ZombieNormal, {0.f, 0.f});
	w.RiseUp(slowed);
	game::BulletBase &slow = fire(game::BulletEffect::Slow);
	w.world.Step(15);
	ASSERT_FALSE(slow.IsFlying());
	EXPECT_EQ(slowed.currentHealth, 20);
	EXPECT_FLOAT_EQ(slowed.currentPercentSlow, 0.5f);
	EXPECT_FLOAT_EQ(slowed.AgentMaxSpeed(), 0.5f * 3.f);
	EXPECT_TRUE(slowed.debuffs.empty()) << "a slow round does not burn";
	// The round landed within the 0.3 s above, so at most 0.8 s of the one-second slow-down have
	// passed here. The next half second takes it past the end.
	w.world.RunSeconds(0.5);
	EXPECT_FLOAT_EQ(slowed.AgentMaxSpeed(), 0.5f * 3.f);
	w.world.RunSeconds(0.5);
	EXPECT_FLOAT_EQ(slowed.AgentMaxSpeed(), 3.f) << "the zombie's own timer ends the slow-down";
	EXPECT_EQ(slowed.currentHealth, 20);
	EXPECT_EQ(w.world.ErrorCount(), 0);
}
