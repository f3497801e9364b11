/*
 * Checks which pool keys a weapon carrier takes for its skin and what it launches when it fires.
 * The tests take members from a WeaponRange and look up the results in its pool by key, so the
 * keys chosen by SetBulletNamePrefab decide what SpawnBulletShoot brings out. The order matters:
 * skin first, then keys, then Aim to put the member into its shooting state, and the shot last.
 * Thrown stars are also launched straight from the pool, to show that their spin direction is
 * settled before they appear.
 */
#include "game/squad/GunCharacterBase.h"

#include "game/squad/BulletBase.h"
#include "game/squad/PlayerZombieArcherController.h"
#include "game/squad/PlayerZombieFlamethrowerController.h"
#include "game/squad/PlayerZombieShurikenController.h"
#include "game/squad/ShurikenController.h"
#include "game/squad/WeaponRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using game::CharacterNameType;
using game::NamePrefabPool;

// One row of the key table. An earlierSkin of 0 or more is applied first, so that the row can show
// which keys remain when the later skin brings none of its own.
struct KeyCase {
	CharacterNameType type;
	int32_t earlierSkin;   // -1: none
	int32_t skin;
	NamePrefabPool bullet;
	NamePrefabPool flash;
	NamePrefabPool hit;
};

TEST(GunCharacterBase, PoolKeysFollowTheSkinAndSkinsPastThreeKeepThePreviousOnes)
{
	using K = NamePrefabPool;
	// Bazoka going from skin 1 to 5 keeps BazookaRocketBullet1, and Flamethrower going from 3 to 4
	// keeps FlameThrowerBullet3. Archer differs: at skin 6, with its keys cleared and no earlier
	// skin, it gets Arrow0. Pistol, Ak47, TwoPistol, Gatling and Shotgun use their 0 keys for the
	// skins listed.
	const KeyCase cases[] = {
		{CharacterNameType::Pistol, -1, 0, K::PistolBullet0, K::PistolBulletMuzzleFlash0, K::PistolBulletHit0},
		{CharacterNameType::Ak47, -1, 3, K::AKBullet0, K::AKBulletMuzzleFlash0, K::AKBulletHit0},
		{CharacterNameType::TwoPistol, -1, 1, K::TwoPistolBullet0, K::TwoPistolBulletMuzzleFlash0,
			K::TwoPistolBulletHit0},
		{CharacterNameType::Gatling, -1, 2, K::GatlingBullet0, K::GatlingBulletMuzzleFlash0, K::GatlingBulletHit0},
		{CharacterNameType::Shotgun, -1, 0, K::ShotgunBullet0, K::ShotgunBulletMuzzleFlash0, K::ShotgunBulletHit0},
		{CharacterNameType::Bazoka, -1, 2, K::BazookaRocketBullet2, K::BazookaRocketBulletMuzzleFlash0,
			K::BazookaRocketBulletHit0},
		{CharacterNameType::Bazoka, 1, 5, K::BazookaRocketBullet1, K::BazookaRocketBulletMuzzleFlash0,
			K::BazookaRocketBulletHit0},
		{CharacterNameType::Archer, -1, 3, K::Arrow3, K::PistolBulletMuzzleFlash0, K::None},
		{CharacterNameType::Archer, -1, 6, K::Arrow0, K::PistolBulletMuzzleFlash0, K::None},
		{CharacterNameType::Shuriken, -1, 2, K::Shuriken2, K::None, K::PistolBulletHit0},
		{CharacterNameType::Flamethrower, -1, 1, K::FlameThrowerBullet1, K::None, K::None},
		{CharacterNameType::Flamethrower, 3, 4, K::FlameThrowerBullet3, K::None, K::None},
		{CharacterNameType::Witch, -1, 2, K::LightningChain, K::None, K::None},
	};
	for(const KeyCase &c : cases)
	{
		test::WeaponRange range;
		auto &member = range.Member<game::CharacterZombieBase>(c.type);
		// Clears whatever set-up chose, so that an expected None means the skin assigned nothing
		// and a key left over from start-up cannot pass for a fresh one.
		member.bulletNamePrefab = member.flashBulletNamePrefab = member.bulletHitNamePrefab = K::None;
		if(c.earlierSkin >= 0)
		{
			member.skinID = c.earlierSkin;
			member.SetBulletNamePrefab();
		}
		member.skinID = c.skin;
		// Goes through the skin change instead of calling SetBulletNamePrefab, which shows that a
		// change of skin refreshes the keys too.
		member.UpdateStatsWithChangeSkin();
		const std::string what = std::string(game::EnumName(c.type)) + " skin " + std::to_string(c.skin);
		EXPECT_EQ(member.bulletNamePrefab, c.bullet) << what;
		EXPECT_EQ(member.flashBulletNamePrefab, c.flash) << what;
		EXPECT_EQ(member.bulletHitNamePrefab, c.hit) << what;
	}
}

// What one firing event should leave active in the pool. A flash of None means the flash is not
// checked for that row, not that its count must be zero.
struct PatternCase {
	CharacterNameType type;
	NamePrefabPool projectile;
	int projectiles;
	bool smoke;
	NamePrefabPool flash;
};

TEST(GunCharacterBase, EachKindFiresItsPatternOnAFiringEvent)
{
	using K = NamePrefabPool;
	const PatternCase cases[] = {
		{CharacterNameType::Pistol, K::PistolBullet0, 1, true, K::PistolBulletMuzzleFlash0},
		{CharacterNameType::Ak47, K::AKBullet0, 1, true, K::AKBulletMuzzleFlash0},
		{CharacterNameType::TwoPistol, K::TwoPistolBullet0, 1, true, K::TwoPistolBulletMuzzleFlash0},
		{CharacterNameType::Gatling, K::GatlingBullet0, 1, true, K::GatlingBulletMuzzleFlash0},
		{CharacterNameType::Bazoka, K::BazookaRocketBullet0, 1, true, K::BazookaRocketBulletMuzzleFlash0},
		{CharacterNameType::Archer, K::Arrow0, 1, false, K::PistolBulletMuzzleFlash0},
		{CharacterNameType::Shuriken, K::Shuriken0, 1, false, K::None},
		{CharacterNameType::Shotgun, K::ShotgunBullet0, 5, true, K::ShotgunBulletMuzzleFlash0},
	};
	for(const PatternCase &c : cases)
	{
		test::WeaponRange range;
		auto &member = range.Member<game::CharacterZombieBase>(c.type);
		member.skinID = 0;
		member.SetBulletNamePrefab();
		const std::string what(game::EnumName(c.type));

		member.SpawnBulletShoot();
		EXPECT_EQ(range.pool->ActiveInstances(c.projectile), 0) << what << ": nothing unless shooting";

		// The same call that did nothing a moment ago launches now, because Aim has put the member
		// into its shooting state.
		test::WeaponRange::Aim(member, {20.f, 1.f});
		member.SpawnBulletShoot();
		// The counts below are of objects still out of the pool, so this wait has to end before
		// the projectile, smoke or flash is handed back.
		range.world.RunSeconds(0.12);
		EXPECT_EQ(range.pool->ActiveInstances(c.projectile), c.projectiles) << what;
		EXPECT_EQ(range.pool->ActiveInstances(K::SmokePuffFlash), c.smoke ? 1 : 0) << what;
		if(c.flash != K::None)
		{
			EXPECT_EQ(range.pool->ActiveInstances(c.flash), 1) << what;
		}
		EXPECT_EQ(range.world.ErrorCount(), 0) << what;
	}
}

TEST(GunCharacterBase, ShotsFlyTowardsTheAimWithinTheSpread)
{
	test::WeaponRange range;
	auto &member = range.Member<game::CharacterZombieBase>(CharacterNameType::Pistol);
	member.SetBulletNamePrefab();
	test::WeaponRange::Aim(member, {30.f, 1.f});
	// No time passes between the shots, so all twenty bullets are out together, each with its own
	// roll of the spread.
	for(int shot = 0; shot < 20; ++shot)
		member.SpawnBulletShoot();
	range.world.Step();
	const auto bullets = range.Active<game::BulletBase>(NamePrefabPool::PistolBullet0);
	ASSERT_EQ(bullets.size(), 20u);
	for(game::BulletBase *bullet : bullets)
	{
		const float angle = bullet->Owner().GetTransform().Rotation();
		// The extra half degree is slack for a muzzle not quite level with the target: over 30
		// units a height difference of about 0.26 already turns the aim by that much.
		EXPECT_LE(std::abs(angle), 15.5f) << "the 15 degree spread around a target level with the muzzle";
		EXPECT_GT(bullet->rb->Velocity().x, 0.f);
	}
}

TEST(GunCharacterBase, TheStarSpinsTheWayTheMemberFaces)
{
	test::WeaponRange range;
	auto &member = range.Member<game::PlayerZombieShurikenController>(CharacterNameType::Shuriken);
	member.SetBulletNamePrefab();
	test::WeaponRange::Aim(member, {20.f, 1.f});
	for(float facing : {0.6f, -0.6f})
	{
		// The facing is read from the sign of the skeleton's horizontal scale, so flipping it
		// between the shots turns the member around without moving its target.
		member.Owner().FindChild("MainSkeleton")->GetTransform().SetLocalScale(engine::Vec2{facing, 0.6f});
		member.SpawnBulletShoot();
	}
	const auto stars = range.Active<game::ShurikenController>(NamePrefabPool::Shuriken0);
	ASSERT_EQ(stars.size(), 2u);
	// Relies on the pool listing the stars in launch order, the right-facing throw first. The end
	// angle is readable without a step because it is set during the launch.
	EXPECT_FLOAT_EQ(stars[0]->SpinEnd(), -360.f) << "facing right spins clockwise";
	EXPECT_FLOAT_EQ(stars[1]->SpinEnd(), 360.f);
	// The star carries the member's hit key, the one the key table expects for Shuriken.
	EXPECT_EQ(stars[0]->nameHit, NamePrefabPool::PistolBulletHit0);
	// The way was set before the launch showed the star; it spins from its first frames.
	range.world.Step(3);
	EXPECT_LT(stars[0]->childObject->GetTransform().LocalRotation(), 0.f);
	EXPECT_GT(stars[1]->childObject->GetTransform().LocalRotation(), 0.f);
}

TEST(GunCharacterBase, AStarToldItsWayBeforeLaunchSpinsOnceShown)
{
	test::WeaponRange range;
	engine::GameObject *object = range.pool->GetObject(NamePrefabPool::Shuriken0, engine::Vec3{0.f, 1.f, 0.f});
	ASSERT_NE(object, nullptr);
	auto &star = *object->GetComponent<game::ShurikenController>();
	star.SetDame(1, false);
	// False stands for left. It is given before MoveBullet, so the star has to remember it until
	// the launch shows the child object and the spin begins.
	star.SetDirectionRotate(false);
	star.MoveBullet();
	range.world.Step(3);
	EXPECT_TRUE(star.childObject->ActiveSelf());
	EXPECT_GT(star.childObject->GetTransform().LocalRotation(), 0.f) << "left: counter-clockwise";
}

} // namespace
