/*
 * Fires pooled projectiles and checks what ends a flight: lifetime, a wall, a crate or a zombie.
 * ShotRange holds a world with just a pool, and its Fire does a whole launch; the tests that need
 * zombies use WeaponRange and launch by hand in the same order, taking the object from the pool,
 * setting the damage and then calling MoveBullet. The outcome is read from the bullet's flight
 * state and hit count, and from the pool's counters, which show whether instances come back and
 * are reused.
 */
#include "game/squad/BulletBase.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "support/GameTestWorld.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

using game::BulletBase;
using game::NamePrefabPool;

// A walled-off stretch of level with the pool, the place projectiles come from.
struct ShotRange {
	test::GameTestWorld world;
	game::PoolingManager *pool = nullptr;

	ShotRange()
	{
		pool = &world.Create("Pooling").AddComponent<game::PoolingManager>();
		pool->configFile.clear();
		world.Step();
	}

	// The rotation has to be set before MoveBullet, which takes the direction of flight from it: 0
	// degrees flies along +x, 90 along +y. The returned reference is to a pooled instance, so once
	// that shot is released a later Fire may hand out the same object.
	BulletBase &Fire(NamePrefabPool kind, engine::Vec2 from, float degrees, int64_t dame = 10)
	{
		engine::GameObject *object = pool->GetObject(kind, engine::Vec3{from.x, from.y, 0.f});
		EXPECT_NE(object, nullptr);
		object->GetTransform().SetRotation(degrees);
		BulletBase *bullet = object->GetComponent<BulletBase>();
		EXPECT_NE(bullet, nullptr);
		bullet->SetDame(dame, false);
		bullet->MoveBullet();
		return *bullet;
	}

	engine::GameObject &Wall(engine::Vec2 at, engine::Vec2 size)
	{
		engine::GameObject &wall = world.Create("Wall");
		wall.SetLayer(6);
		wall.SetTag("Wall");
		wall.GetTransform().SetPosition(engine::Vec3{at.x, at.y, 0.f});
		wall.AddComponent<engine::BoxCollider2D>(size);
		return wall;
	}
};

TEST(BulletBase, AShotIntoOpenSpaceRetiresAfterItsLifetimeAndThePoolStaysSmall)
{
	ShotRange range;
	BulletBase &bullet = range.Fire(NamePrefabPool::PistolBullet0, {0.f, 0.f}, 0.f);
	// The two waits bracket the lifetime: still flying at 2.9 s, ended by 3.1 s.
	range.world.RunSeconds(2.9);
	EXPECT_TRUE(bullet.IsFlying());
	range.world.RunSeconds(0.2);
	EXPECT_FALSE(bullet.IsFlying()) << "retired after its 3 s lifetime";
	EXPECT_EQ(bullet.HitCount(), 0);
	range.world.RunSeconds(1.1);
	EXPECT_FALSE(bullet.Owner().ActiveSelf()) << "back in the pool a second after its flight ended";

	// A long stream of misses reuses the same few instances.
	for(int shot = 0; shot < 60; ++shot)
	{
		// Steps of 6 degrees spread the 60 shots over one full turn, from 0 to 354.
		range.Fire(NamePrefabPool::PistolBullet0, {0.f, 0.f}, static_cast<float>(shot * 6));
		range.world.RunSeconds(0.25);
	}
	// A shot holds its instance for about 4 s, 3 s of flight and 1 s until release. At one shot
	// every 0.25 s that is about 16 in use at once, so 18 leaves a little room.
	EXPECT_LE(range.pool->TotalInstances(NamePrefabPool::PistolBullet0), 18);
	EXPECT_EQ(range.pool->DoubleReleaseCount(), 0);
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

TEST(BulletBase, TheLaunchSetsTheSpeedRatherThanAddingToWhatALastLifeLeft)
{
	ShotRange range;
	BulletBase &first = range.Fire(NamePrefabPool::AKBullet0, {0.f, 0.f}, 0.f);
	range.world.Step(3);
	// Released in flight and handed out again at once: the same instance.
	range.pool->DisableObject(&first.Owner());
	BulletBase &again = range.Fire(NamePrefabPool::AKBullet0, {0.f, 0.f}, 90.f);
	// The rest of the test depends on this: only a reused instance can carry velocity over from an
	// earlier life.
	ASSERT_EQ(&again, &first);
	range.world.Step();
	const engine::Vec2 velocity = again.rb->Velocity();
	// Had the launch added to the old velocity, x would still hold the first shot's speed.
	EXPECT_NEAR(velocity.x, 0.f, 1e-3f);
	EXPECT_NEAR(velocity.y, again.speed, 1e-3f);

	// Launching a projectile that is already flying does not speed it up.
	again.MoveBullet();
	range.world.Step();
	EXPECT_NEAR(again.rb->Velocity().Length(), again.speed, 1e-3f);
}

TEST(BulletBase, AWallSpendsTheShotWithoutDamage)
{
	ShotRange range;
	// The wall covers x from 4.9 to 5.1, so the 5.5 limit below allows for the bullet's own size
	// but not for passing through.
	range.Wall({5.f, 0.f}, {0.2f, 6.f});
	BulletBase &bullet = range.Fire(NamePrefabPool::GatlingBullet0, {0.f, 0.f}, 0.f);
	// Set after the launch but before any step, so the effect is known by the time the bullet
	// reaches the wall.
	bullet.SetHitVFXName(NamePrefabPool::GatlingBulletHit0);
	range.world.Step(10);
	EXPECT_FALSE(bullet.IsFlying());
	EXPECT_EQ(bullet.HitCount(), 0);
	EXPECT_NEAR(bullet.rb->Velocity().Length(), 0.f, 1e-4f);
	EXPECT_LT(bullet.Owner().GetTransform().Position().x, 5.5f) << "stopped at the wall, not through it";
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::GatlingBulletHit0), 1) << "the impact effect is placed";
	range.world.RunSeconds(3.1);
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::GatlingBulletHit0), 0);
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

TEST(BulletBase, ACrateSpendsTheShotEvenWithAZombieBehindIt)
{
	test::WeaponRange range;
	// The shot flies along y = 1 and meets this box, x 3.5 to 4.5 and y 0.5 to 1.5, before it can
	// get to the zombie at x = 6.
	engine::GameObject &crate = range.world.Create("Crate");
	crate.SetTag("WoodBoxBuff");
	crate.SetLayer(7);
	crate.GetTransform().SetPosition(engine::Vec3{4.f, 1.f, 0.f});
	crate.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f});
	test::TargetZombie &behind = range.Zombie({6.f, 0.f});
	engine::GameObject *object = range.pool->GetObject(NamePrefabPool::PistolBullet0, engine::Vec3{0.f, 1.f, 0.f});
	BulletBase &bullet = *object->GetComponent<BulletBase>();
	bullet.SetDame(7, false);
	bullet.MoveBullet();
	range.world.Step(15);
	EXPECT_FALSE(bullet.IsFlying());
	// A crate counts as a hit, unlike a wall, which leaves the count at 0.
	EXPECT_EQ(bullet.HitCount(), 1);
	EXPECT_TRUE(behind.hits.empty());
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

TEST(BulletBase, OneShotStrikesOneOfTwoZombiesItTouchesInOneStepUnlessItPierces)
{
	// The pierce value is the number of extra targets: 0 stops at the first zombie, 1 goes on to a
	// second.
	struct Case {
		int32_t pierce;
		size_t struck;
	};
	for(const Case c : {Case{0, 1}, Case{1, 2}})
	{
		test::WeaponRange range;
		// Two zombies on the same spot: the shot touches both in the same step.
		test::TargetZombie &a = range.Zombie({4.f, 0.f});
		test::TargetZombie &b = range.Zombie({4.f, 0.f});
		engine::GameObject *object = range.pool->GetObject(NamePrefabPool::PistolBullet0, engine::Vec3{0.f, 1.f, 0.f});
		BulletBase &bullet = *object->GetComponent<BulletBase>();
		bullet.pierceCount = c.pierce;
		bullet.SetDame(7, true);
		bullet.MoveBullet();
		range.world.Step(15);
		// Only the sum is checked, because either zombie may be the one struck first.
		EXPECT_EQ(a.hits.size() + b.hits.size(), c.struck) << "pierce " << c.pierce;
		for(const auto &hit : a.hits)
			EXPECT_EQ(hit, (std::pair<int64_t, bool>{7, true}));
		// With pierce 1, a sum of 2 could also come from striking one zombie twice; these two
		// limits rule that out.
		EXPECT_LE(a.hits.size(), 1u);
		EXPECT_LE(b.hits.size(), 1u);
		EXPECT_EQ(range.world.ErrorCount(), 0);
	}
}

} // namespace
