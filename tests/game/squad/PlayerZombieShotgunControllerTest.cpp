/*
 * Follows one shotgun shot through time: five pellets are queued, released over a tenth of a
 * second, and followed by the pump.
 */
#include "game/squad/PlayerZombieShotgunController.h"

#include "game/squad/BulletBase.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

using game::NamePrefabPool;

TEST(PlayerZombieShotgunController, AVolleyOfFivePelletsSharesOneRollAndLeavesWithinATenthOfASecond)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieShotgunController>(game::CharacterNameType::Shotgun);
	member.SetBulletNamePrefab();
	// A base of 30 leaves room for random rolls to differ, so equal damage on all five pellets
	// points to one shared roll.
	member.dameShoot = 30;
	test::WeaponRange::Aim(member, {20.f, 1.f});
	member.SpawnBulletShoot();
	EXPECT_EQ(member.PendingPellets(), 5u);
	EXPECT_EQ(range.pool->ActiveInstances(NamePrefabPool::ShotgunBullet0), 0) << "no pellet in the frame of the shot";
	range.world.RunSeconds(0.12);
	EXPECT_EQ(member.PendingPellets(), 0u);
	const auto pellets = range.Active<game::BulletBase>(NamePrefabPool::ShotgunBullet0);
	ASSERT_EQ(pellets.size(), 5u);
	for(const game::BulletBase *pellet : pellets)
	{
		EXPECT_EQ(pellet->dame, pellets.front()->dame);
		EXPECT_EQ(pellet->isCritical, pellets.front()->isCritical);
		EXPECT_EQ(pellet->nameHit, NamePrefabPool::ShotgunBulletHit0);
	}
	EXPECT_TRUE(member.IsInvoking("DelayShotPump")) << "the pump follows 0.2 s after the shot";
	// Brings the total to 0.22 s, just past the pump's 0.2 s delay.
	range.world.RunSeconds(0.1);
	EXPECT_FALSE(member.IsInvoking("DelayShotPump"));
}

} // namespace
