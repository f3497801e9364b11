/*
 * Holds a witch's beam on one zombie with a second standing behind it, then releases it, checking
 * that the first chain does the damage, the second has its collider off, and no hits follow the
 * stop.
 */
#include "game/squad/PlayerZombieWitchController.h"

#include "engine/scene/Transform.h"
#include "game/items/ChainLightning.h"
#include "WeaponRange.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerZombieWitchController, TheFirstBeamChainsAndDamagesTheSecondOnlyDraws)
{
	test::WeaponRange range;
	auto &witch = range.Member<game::PlayerZombieWitchController>(game::CharacterNameType::Witch);
	game::ChainLightning *first = witch.chainLightningController1.Live();
	game::ChainLightning *second = witch.chainLightningController2.Live();
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	EXPECT_FALSE(witch.IsLaserOn());

	test::TargetZombie &target = range.Zombie({6.f, 0.f});
	test::TargetZombie &next = range.Zombie({9.f, 0.f});
	// The bodies are centred one unit above the feet, so y = 1 puts the aim on the middle of the
	// first zombie.
	witch.aimTrans->SetPosition(engine::Vec2{6.f, 1.f});
	witch.Shoot();
	EXPECT_TRUE(witch.IsLaserOn());
	for(int frame = 0; frame < 25; ++frame)
	{
		witch.Shoot();
		range.world.Step();
	}
	EXPECT_GE(first->LinkCount(), 2) << "the beam's end sits on the target and the chain jumps on";
	EXPECT_FALSE(target.hits.empty());
	EXPECT_FALSE(next.hits.empty());
	EXPECT_FALSE(second->isEnableCollider) << "the second beam never damages";

	// Held fire: with its target still standing the witch would start again on its own.
	witch.CharacterCanShoot(false);
	witch.StopShoot();
	EXPECT_FALSE(witch.IsLaserOn());
	EXPECT_EQ(first->LinkCount(), 0);
	// Both totals are summed so that a late hit on either zombie in the next half second would
	// show.
	const size_t hits = target.hits.size() + next.hits.size();
	range.world.RunSeconds(0.5);
	EXPECT_EQ(target.hits.size() + next.hits.size(), hits);
	EXPECT_EQ(range.world.ErrorCount(), 0);
}

} // namespace
