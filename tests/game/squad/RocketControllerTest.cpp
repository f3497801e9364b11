/*
 * Launches a bazooka rocket from the pool and counts the hits each zombie records, then checks the
 * collider layout those counts rest on. The rocket needs its damage before MoveBullet, and the
 * hits, the detonation count and the pooled hit effect are read after the world has stepped.
 */
#include "game/squad/RocketController.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::NamePrefabPool;

TEST(RocketController, ABlastHurtsEveryZombieInReachOnceAndTheStruckOneTwice)
{
	test::WeaponRange range;
	// The rocket flies along y = 1 and meets this zombie near x = 6. Measured from (6, 0), the
	// second zombie is about 2.2 units away and within the blast, and the third is 5 away.
	test::TargetZombie &struck = range.Zombie({6.f, 0.f});
	test::TargetZombie &near = range.Zombie({7.f, 2.f});
	test::TargetZombie &far = range.Zombie({11.f, 0.f});
	engine::GameObject *object = range.pool->GetObject(NamePrefabPool::BazookaRocketBullet0, engine::Vec3{0.f, 1.f, 0.f});
	ASSERT_NE(object, nullptr);
	auto &rocket = *object->GetComponent<game::RocketController>();
	rocket.SetDame(40, false);
	rocket.MoveBullet();
	// Time enough for the flight of about six units and the blast; the count of one below shows
	// that the rocket does not detonate again in the frames left over.
	range.world.Step(30);
	EXPECT_EQ(rocket.DetonationCount(), 1);
	EXPECT_EQ(struck.hits.size(), 2u) << "the contact and the blast";
	EXPECT_EQ(near.hits.size(), 1u);
	EXPECT_TRUE(far.hits.empty()) << "five units away, outside the 3 unit blast";
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::BazookaRocketBulletHit0), 1);
	EXPECT_FALSE(rocket.spriteObj->ActiveSelf());
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

// The blast strikes per collider in reach; that is once per zombie because every zombie
// and boss carries "Enemy" on one collider of the blast's layers (hit boxes differ).
TEST(RocketController, EveryZombieAndBossOffersTheBlastOneEnemyCollider)
{
	test::WeaponRange range;
	engine::GameObject *shot = range.pool->GetObject(NamePrefabPool::BazookaRocketBullet0, engine::Vec3{});
	ASSERT_NE(shot, nullptr);
	// Taken from a pooled rocket, so the check follows the mask the rocket really uses.
	const engine::LayerMask blast = shot->GetComponent<game::RocketController>()->detectLayermask;
	for(NamePrefabPool kind : {NamePrefabPool::ZombieNormal, NamePrefabPool::ZombieBoom, NamePrefabPool::ZombieCoin,
			NamePrefabPool::ZombieItem, NamePrefabPool::ZombieJump, NamePrefabPool::ZombieSpeed,
			NamePrefabPool::ZombieTank, NamePrefabPool::ZombiePosion, NamePrefabPool::Boss1, NamePrefabPool::Boss2,
			NamePrefabPool::Boss3, NamePrefabPool::Boss4, NamePrefabPool::Boss5, NamePrefabPool::Boss6,
			NamePrefabPool::Boss7, NamePrefabPool::Boss8, NamePrefabPool::Boss9, NamePrefabPool::Boss10,
			NamePrefabPool::Boss11, NamePrefabPool::Boss12})
	{
		engine::GameObject *zombie = range.pool->GetObject(kind, engine::Vec3{20.f, 20.f, 0.f});
		ASSERT_NE(zombie, nullptr) << static_cast<int>(kind);
		std::vector<engine::Collider2D *> colliders;
		zombie->GetComponentsInChildren(colliders, true);
		int offered = 0;
		// Tag and layer must match on the same object. A second match would make one blast hurt
		// that zombie twice, and none would leave it unharmed.
		for(const engine::Collider2D *collider : colliders)
			offered += collider->Owner().CompareTag("Enemy") && blast.Contains(collider->Owner().Layer()) ? 1 : 0;
		EXPECT_EQ(offered, 1) << zombie->Name();
		range.pool->DisableObject(zombie);
	}
}

} // namespace
