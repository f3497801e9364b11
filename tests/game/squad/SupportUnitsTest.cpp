/*
 * Places turrets and drones from their real templates among zombies that stand still, and follows
 * them through waking, searching, firing and stopping. A turret has to be woken, by a member's
 * touch or by Activate, before it fires; a drone starts by itself once it has a target. Calling
 * FindEnemy directly tests the search apart from that cycle. Win, PlayerRevive and
 * UpdatePlayerStats reach the turret through the shared EventDispatcher, and the rest is driven by
 * stepping the fixture's world.
 */
#include "../enemies/ZombieTestWorld.h"

#include "engine/camera/Camera2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/Debuff.h"
#include "game/squad/DroneController.h"
#include "game/squad/LaserDroneController.h"
#include "game/squad/SupportTemplates.h"
#include "game/squad/TurretController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::EventID;
using game::NamePrefabPool;
using game::TurretController;
using game::TypeTurret;
using game::ZombieBase;

// health 2000 so a round never kills, damage 10, move 3.
constexpr const char *kTough = "1,2000,10,1.5,3,1.2,4,9,7,25,2,0,0,0";

// An open level with a camera over it, the real turret and drone templates, and zombies
// standing still where the test puts them.
class SupportUnitsTest : public ::testing::Test {
protected:
	SupportUnitsTest()
	{
		w.world.Create("Main Camera").AddComponent<engine::Camera2D>(20.f);
		w.world.Step();
	}

	// Assigns the stats sheet before SpawInRoom so that the zombie spawns with the tough figures,
	// takes it through its rise, and turns following off last so that it stays where the test put
	// it.
	ZombieBase &Zombie(engine::Vec2 at)
	{
		ZombieBase &zombie = w.Take(NamePrefabPool::ZombieNormal, at);
		zombie.zombieStatsBaseData = &w.Sheet(kTough);
		zombie.SpawInRoom(nullptr, 1.f, false, false, 0);
		w.RiseUp(zombie);
		zombie.SetFollowPlayer(false);
		return zombie;
	}

	// The position goes in with the spawn arguments, so the turret is in place from the start, and
	// the step lets its start-up run before a test reads its fields.
	TurretController &Turret(TypeTurret type, engine::Vec2 at)
	{
		engine::SpawnArgs args;
		args.position = engine::Vec3(at, 0.f);
		engine::GameObject *object = w.world.Engine().GetTemplates().Instantiate(game::SupportTemplates::TurretPath(type), args);
		EXPECT_NE(object, nullptr);
		w.world.Step();
		return *object->GetComponent<TurretController>();
	}

	engine::GameObject &Wall(engine::Vec2 at, engine::Vec2 size)
	{
		engine::GameObject &wall = w.world.Create("Wall");
		wall.SetTag("Wall");
		wall.SetLayer(6);
		wall.GetTransform().SetPosition(at);
		wall.AddComponent<engine::BoxCollider2D>(size);
		return wall;
	}

	// gtest builds a new fixture for every test, so this world and the units in it do not carry
	// over to the next one.
	test::ZombieTestWorld w;
};

TEST_F(SupportUnitsTest, ATurretSleepsUntilAMemberComesThenUnfoldsSearchesFiresAndObeysTheEndOfPlay)
{
	TurretController &turret = Turret(TypeTurret::Normal, {0.f, 0.f});
	const int64_t roster = game::GameData::I().TotalDameOfAllCharacter();
	// Half the roster's total damage, cut to a whole number, and a tenth of that for each tick: a
	// total of 25 would give 12, and then 1.
	EXPECT_EQ(turret.dame, static_cast<int64_t>(static_cast<double>(roster) * 0.5));
	EXPECT_EQ(turret.tickDame, static_cast<int64_t>(0.1f * static_cast<float>(turret.dame)));
	EXPECT_EQ(turret.nameBullet, NamePrefabPool::TurretBulletNormal);

	// A zombie standing in the circle neither wakes it nor is fired at.
	ZombieBase &zombie = Zombie({1.5f, 0.f});
	w.world.RunSeconds(1.0);
	EXPECT_FALSE(turret.isActive);
	EXPECT_FALSE(turret.isWaitingActive);
	EXPECT_EQ(turret.ShotCount(), 0);
	EXPECT_TRUE(turret.displayRangeObj->ActiveSelf());

	// A member's touch: transforming, then active once "form2" is over.
	zombie.Owner().GetTransform().SetPosition(engine::Vec2{6.f, 0.f});
	w.AddMember({-1.f, 0.f});
	// A few frames are enough to notice the touch but not to finish unfolding, so the turret is
	// caught in its waiting state, with the range display gone and no shot fired.
	w.world.Step(3);
	EXPECT_TRUE(turret.isWaitingActive);
	EXPECT_FALSE(turret.displayRangeObj->ActiveSelf());
	EXPECT_EQ(turret.ShotCount(), 0);
	w.world.RunSeconds(1.0);
	ASSERT_TRUE(turret.isActive);
	EXPECT_FALSE(turret.isWaitingActive);

	// Search, aim, fire: the rounds reach the zombie with the turret's damage.
	w.world.RunSeconds(2.0);
	EXPECT_EQ(turret.Target(), &zombie.Owner());
	const engine::Vec2 aim = turret.followTargetTrans->Position().XY();
	const engine::Vec2 body = zombie.Owner().GetTransform().Position().XY();
	EXPECT_NEAR(aim.x, body.x, 0.2f);
	EXPECT_NEAR(aim.y, body.y + 1.f, 0.2f) << "aimed at the lifted body";
	const int shots = turret.ShotCount();
	EXPECT_GE(shots, 3);
	// At one shot per 0.25 s, two seconds hold eight intervals, plus one shot at the start, which
	// makes nine at most.
	EXPECT_LE(shots, 2.0 / 0.25 + 1) << "never faster than the delay allows";
	EXPECT_LT(zombie.currentHealth, 2000);
	// Rounds still in flight make the number of hits differ from ShotCount, so the lost health is
	// checked as a multiple of the damage instead.
	EXPECT_EQ((2000 - zombie.currentHealth) % turret.dame, 0) << "whole rounds, never critical";

	// Win stops the fire, a revive resumes it.
	game::EventDispatcher::I().PostEvent(nullptr, EventID::Win);
	// Half a second goes by before the count is taken, so that a shot already under way at the win
	// is not held against the turret.
	w.world.RunSeconds(0.5);
	const int atWin = turret.ShotCount();
	w.world.RunSeconds(1.0);
	EXPECT_EQ(turret.ShotCount(), atWin);
	game::EventDispatcher::I().PostEvent(nullptr, EventID::PlayerRevive);
	w.world.RunSeconds(1.0);
	EXPECT_GT(turret.ShotCount(), atWin);

	// The damage follows the player's stats when they change.
	turret.percentTotalDame = 0.25f;
	// The new share is taken up when the event arrives; the roster has not changed, so the damage
	// falls from half of it to a quarter.
	game::EventDispatcher::I().PostEvent(nullptr, EventID::UpdatePlayerStats);
	EXPECT_EQ(turret.dame, static_cast<int64_t>(static_cast<double>(roster) * 0.25));

	// A turret gone with its level hears nothing of the next win.
	w.world.Scene().Destroy(turret.Owner());
	// Lets the removal finish before the next win is posted. A listener left behind would then be
	// called for a turret that is gone.
	w.world.Step();
	game::EventDispatcher::I().PostEvent(nullptr, EventID::Win);
	EXPECT_EQ(w.world.ErrorCount(), 0);
}

TEST_F(SupportUnitsTest, ATurretWhoseUnfoldingClipIsMissingStillWakes)
{
	TurretController &turret = Turret(TypeTurret::Flame, {0.f, 0.f});
	turret.nameAnimForm2 = "no_such_clip";
	turret.Activate();
	// A second call while the turret is still unfolding must leave it waiting and not disturb the
	// wake-up in progress.
	turret.Activate();
	EXPECT_TRUE(turret.isWaitingActive);
	w.world.Step(3);
	EXPECT_TRUE(turret.isActive) << "a missing clip completes once";
	EXPECT_EQ(turret.nameBullet, NamePrefabPool::TurretBulletFlame);
	EXPECT_EQ(turret.nameBulletHit, NamePrefabPool::TurretBulletFlameHit);
}

TEST_F(SupportUnitsTest, TurretsAndDronesDoNotSeeThroughWallsAndTakeTheNearestTheySee)
{
	TurretController &turret = Turret(TypeTurret::Normal, {0.f, 0.f});
	ZombieBase &hidden = Zombie({4.f, 0.f});
	ZombieBase &seen = Zombie({-8.f, 0.f});
	Zombie({12.f, 0.f});
	// The wall covers x 1.8 to 2.2 and y -3 to 5, which hides the zombies at 4 and 12. The one at
	// -8 is chosen although the one at 4 is nearer.
	Wall({2.f, 1.f}, {0.4f, 8.f});
	w.world.Step(2);
	turret.FindEnemy();
	EXPECT_EQ(turret.Target(), &seen.Owner());
	EXPECT_EQ(turret.listZombieFinded.size(), 1u) << "both zombies right of the wall are hidden";

	engine::GameObject *object = w.world.Engine().GetTemplates().Instantiate(game::SupportTemplates::kDronePath);
	ASSERT_NE(object, nullptr);
	// Stands where the turret stands, so the same wall hides the same zombies and both searches
	// must agree.
	object->GetTransform().SetPosition(engine::Vec2{0.f, 0.f});
	w.world.Step();
	auto &drone = *object->GetComponent<game::DroneController>();
	drone.FindEnemy();
	EXPECT_EQ(drone.Target(), &seen.Owner());
	(void)hidden;
}

TEST_F(SupportUnitsTest, SlowAndFlameTurretRoundsSlowAndBurnTheZombieTheyHit)
{
	struct Case {
		TypeTurret type;
		bool burns;
		bool slows;
	};
	for(const Case c : {Case{TypeTurret::Slow, false, true}, Case{TypeTurret::Flame, true, false}})
	{
		SCOPED_TRACE(static_cast<int>(c.type));
		TurretController &turret = Turret(c.type, {0.f, 0.f});
		ZombieBase &zombie = Zombie({5.f, 0.f});
		turret.Activate();
		bool burned = false;
		bool slowed = false;
		// Stops at the first effect seen, within 120 frames. Looking every frame catches an effect
		// that may not last, and the checks below also demand that the other effect is absent.
		for(int i = 0; i < 120 && !(burned || slowed); ++i)
		{
			w.world.Step();
			for(const auto &debuff : zombie.debuffs)
				burned |= debuff && debuff->Name() == "Flame";
			slowed |= zombie.currentPercentSlow > 0.f;
		}
		EXPECT_EQ(burned, c.burns);
		EXPECT_EQ(slowed, c.slows);
		if(c.slows)
		{
			// The sheet gives a move speed of 3, so a slow of 20% leaves 2.4.
			EXPECT_FLOAT_EQ(zombie.AgentMaxSpeed(), 0.8f * 3.f);
		}
		// The next case uses the same two places, so this turret and zombie have to be gone or
		// they would mix into its result.
		w.world.Scene().Destroy(turret.Owner());
		zombie.Owner().SetActive(false);
		w.world.Step();
	}
}

TEST_F(SupportUnitsTest, ADroneHoversOverItsMemberFiresItsOwnRollsAndSweepsOnSchedule)
{
	engine::GameObject &member = w.AddMember({0.f, 0.f});
	engine::GameObject *object = w.world.Engine().GetTemplates().Instantiate(game::SupportTemplates::kDronePath);
	ASSERT_NE(object, nullptr);
	auto &drone = *object->GetComponent<game::DroneController>();
	drone.followSquad = true;
	w.world.RunSeconds(1.0);
	EXPECT_NEAR(object->GetTransform().Position().x, 0.f, 0.05f);
	EXPECT_NEAR(object->GetTransform().Position().y, 3.5f, 0.05f) << "it hangs above the squad";
	ASSERT_EQ(drone.listLaser.size(), 3u);
	// With three lasers these start 90 degrees apart, not the 120 that an even split of the circle
	// would give.
	EXPECT_FLOAT_EQ(game::DroneController::LaserStartAngle(1, 3), 90.f);
	EXPECT_FLOAT_EQ(game::DroneController::LaserStartAngle(2, 3), 180.f);
	EXPECT_EQ(drone.ShotCount(), 0) << "nothing to shoot";
	EXPECT_FALSE(drone.usingSkill) << "the sweep waits for a target";

	ZombieBase &zombie = Zombie({6.f, 0.f});
	const int64_t before = zombie.currentHealth;
	w.world.RunSeconds(1.0);
	EXPECT_GE(drone.ShotCount(), 6);
	EXPECT_LT(zombie.currentHealth, before);
	// Each bolt does 7..10, or two or three times that when critical.
	EXPECT_LE(before - zombie.currentHealth, 30 * drone.ShotCount());

	// The sweep starts within its 5-10 s wait, lasts 10 s and breathes between 3 and 8.
	double started = -1;
	// The clock starts at 1.0 because the zombie has already been there for a second, and a start
	// still below zero after the loop means that no sweep came.
	for(double t = 1.0; t < 11.0 && started < 0; t += 0.02)
	{
		w.world.RunSeconds(0.02);
		if(drone.usingSkill)
			started = t;
	}
	ASSERT_GE(started, 0.0) << "the sweep came";
	// The longest wait is 10 s; the rest is slack for the sampling step.
	EXPECT_LE(started, 10.1);
	game::LaserDroneController &laser = *drone.listLaser.front();
	EXPECT_TRUE(laser.isRotate);
	ASSERT_NE(laser.laserBeam.lineRenderer, nullptr);
	EXPECT_TRUE(laser.laserBeam.lineRenderer->Owner().ActiveInHierarchy());
	float smallest = 100.f;
	float largest = 0.f;
	for(int i = 0; i < 400; ++i)
	{
		w.world.Step();
		// The first frames are left out so that the radius can settle into its swing; values from
		// the sweep's opening would spoil the smallest and largest readings.
		if(i > 150)
		{
			smallest = std::min(smallest, laser.curentRotationRadius);
			largest = std::max(largest, laser.curentRotationRadius);
		}
	}
	EXPECT_NEAR(smallest, 3.f, 0.1f);
	EXPECT_NEAR(largest, 8.f, 0.1f);
	ASSERT_NE(laser.laserEndTrans, nullptr);
	EXPECT_TRUE(laser.laserEndTrans->ActiveInHierarchy());
	const engine::Vec2 tip = laser.laserEndTrans->GetTransform().Position().XY();
	EXPECT_NEAR(tip.x, laser.endPosLaserBeam.x, 1e-3f) << "the harm rides the beam's end";
	EXPECT_NEAR(tip.y, laser.endPosLaserBeam.y, 1e-3f);
	EXPECT_NE(laser.laserEndTrans->GetComponent<game::TriggerDamageEnemyController>(), nullptr);
	w.world.RunSeconds(10.0);
	EXPECT_FALSE(drone.usingSkill) << "ten seconds of sweep";
	EXPECT_FALSE(laser.isRotate);

	// A dead leader is left for the next one alive.
	engine::GameObject &next = w.AddMember({10.f, 0.f});
	w.RemoveMember(member);
	(void)next;
	// Both calls change canShoot at once, with no step in between.
	drone.StopAll();
	EXPECT_FALSE(drone.canShoot);
	drone.ResumeActive();
	EXPECT_TRUE(drone.canShoot);
	EXPECT_EQ(w.world.ErrorCount(), 0);
}

} // namespace
