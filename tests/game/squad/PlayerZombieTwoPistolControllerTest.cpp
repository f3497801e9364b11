/*
 * Fires a two-pistol squad member by calling its spawn method directly, without stepping frames,
 * and compares each new bullet's origin, read back from the pool, with the two muzzle points.
 */
#include "game/squad/PlayerZombieTwoPistolController.h"

#include "engine/scene/Transform.h"
#include "game/squad/BulletBase.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

using game::NamePrefabPool;

TEST(PlayerZombieTwoPistolController, ShotsAlternateMuzzlesAndANewCycleStartsFromTheFirst)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieTwoPistolController>(game::CharacterNameType::TwoPistol);
	member.SetBulletNamePrefab();
	member.angleInscreaseRandomBullet = 0.f;
	const engine::Vec2 first = member.posSpawnBullet->Position().XY();
	const engine::Vec2 second = member.posSpawnBullet2->Position().XY();
	// The origin checks can tell the muzzles apart only if these points differ.
	ASSERT_NE(first, second);

	std::vector<engine::Vec2> origins;
	auto fire = [&] {
		member.SpawnBulletShoot();
		auto bullets = range.Active<game::BulletBase>(NamePrefabPool::TwoPistolBullet0);
		origins.push_back(bullets.back()->Owner().GetTransform().Position().XY());
	};
	test::WeaponRange::Aim(member, {20.f, 1.f});
	fire();
	fire();
	fire();
	member.StopShoot();
	EXPECT_FALSE(member.isShootHandLeft);
	test::WeaponRange::Aim(member, {20.f, 1.f});
	fire();
	ASSERT_EQ(origins.size(), 4u);
	EXPECT_EQ(origins[0], first);
	EXPECT_EQ(origins[1], second);
	EXPECT_EQ(origins[2], first);
	// Shots one to three used first, second, first, so without the reset in StopShoot this one
	// would leave the second muzzle.
	EXPECT_EQ(origins[3], first) << "after a stop the next cycle starts from the first muzzle";
}

} // namespace
