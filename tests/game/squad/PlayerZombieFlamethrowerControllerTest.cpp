#include "game/squad/PlayerZombieFlamethrowerController.h"

#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/FlameThrowerBulletController.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

using game::NamePrefabPool;

TEST(PlayerZombieFlamethrowerController, TheFlameBurnsWhileShootingAndHurtsOnEntryThenSteadily)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieFlamethrowerController>(game::CharacterNameType::Flamethrower);
	game::FlameThrowerBulletController *flame = member.Flame();
	ASSERT_NE(flame, nullptr) << "taken from the pool at start-up";
	EXPECT_FALSE(flame->IsFlameOn());
	EXPECT_FALSE(member.canChangeShootSpeedAnim);
	test::TargetZombie &zombie = range.Zombie({2.5f, 0.f});

	// The member's own search finds the zombie and starts firing.
	for(int frame = 0; frame < 30 && !member.isShooting; ++frame)
		range.world.Step();
	EXPECT_TRUE(member.isShooting);
	EXPECT_TRUE(flame->IsFlameOn());
	zombie.hits.clear();
	range.world.RunSeconds(1.0);
	// One hit on entry, then one each time the 0.05 s gate opens for a frame (about every 0.06 s).
	EXPECT_GE(zombie.hits.size(), 12u);
	EXPECT_LE(zombie.hits.size(), 20u);
	for(const auto &hit : zombie.hits)
		EXPECT_FALSE(hit.second) << "flame damage is never critical";

	// Held fire: with the zombie still in the flame the member would start again on its own.
	member.CharacterCanShoot(false);
	member.StopShoot();
	EXPECT_FALSE(flame->IsFlameOn());
	const size_t afterStop = zombie.hits.size();
	range.world.RunSeconds(0.5);
	EXPECT_EQ(zombie.hits.size(), afterStop);
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

TEST(PlayerZombieFlamethrowerController, ASkinChangedWhileFiringKeepsANewFlameBurning)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieFlamethrowerController>(game::CharacterNameType::Flamethrower);
	member.Shoot();
	game::FlameThrowerBulletController *old = member.Flame();
	ASSERT_NE(old, nullptr);
	member.skinID = 2;
	member.UpdateStatsWithChangeSkin();
	game::FlameThrowerBulletController *fresh = member.Flame();
	ASSERT_NE(fresh, nullptr);
	EXPECT_NE(fresh, old);
	EXPECT_FALSE(old->Owner().ActiveSelf()) << "the old flame went back to the pool";
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::FlameThrowerBullet2), 1);
	EXPECT_TRUE(fresh->IsFlameOn());

	test::TargetZombie &zombie = range.Zombie({2.5f, 0.f});
	range.world.RunSeconds(0.3);
	EXPECT_FALSE(zombie.hits.empty()) << "and damaging";
}

} // namespace
