/*
 * Launches one rocket at a group of zombies and counts the hits each takes from the contact and
 * from the blast.
 */
#include "game/squad/RocketController.h"

#include "engine/scene/GameObject.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

using game::NamePrefabPool;

TEST(RocketController, ABlastHurtsEveryZombieInReachOnceAndTheStruckOneTwice)
{
	test::WeaponRange range;
	test::TargetZombie &struck = range.Zombie({6.f, 0.f});
	test::TargetZombie &near = range.Zombie({7.f, 2.f});
	test::TargetZombie &far = range.Zombie({11.f, 0.f});
	// Level with the centre of a body whose feet are at y = 0.
	engine::GameObject *object = range.pool->GetObject(NamePrefabPool::BazookaRocketBullet0, engine::Vec3{0.f, 1.f, 0.f});
	ASSERT_NE(object, nullptr);
	auto &rocket = *object->GetComponent<game::RocketController>();
	rocket.SetDame(40, false);
	rocket.MoveBullet();
	range.world.Step(30);
	EXPECT_EQ(rocket.DetonationCount(), 1);
	EXPECT_EQ(struck.hits.size(), 2u) << "the contact and the blast";
	// The contact is near x = 5.6 and this body about two units from it, inside the 3 unit reach.
	EXPECT_EQ(near.hits.size(), 1u);
	EXPECT_TRUE(far.hits.empty()) << "five units away, outside the 3 unit blast";
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::BazookaRocketBulletHit0), 1);
	EXPECT_FALSE(rocket.spriteObj->ActiveSelf());
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

} // namespace
