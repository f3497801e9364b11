#include "game/squad/CharacterTemplates.h"

#include "game/framework/Enums.h"
#include "game/squad/CanvasCharacterController.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterZombieBase.h"
#include "support/GameTestWorld.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

// Every squad member's bodies are drawn on the characters' sorting layer, above the floor
// the level lays down, so a member is seen where it stands.
TEST(CharacterTemplates, BodiesAreDrawnAboveTheFloor)
{
	test::GameTestWorld world;
	const int character = engine::SortingLayers::IndexOf("Character");
	ASSERT_GT(character, engine::SortingLayers::IndexOf("Decor"));
	using T = game::CharacterNameType;
	for(T type : {T::Pistol, T::Ak47, T::TwoPistol, T::Archer, T::Bazoka, T::Gatling, T::Flamethrower, T::Shotgun,
			T::Shuriken, T::Witch})
	{
		engine::GameObject *member = world.Engine().GetTemplates().Instantiate(
			game::CharacterTemplates::PathOf(type), engine::SpawnArgs{nullptr, engine::Vec3{}, true});
		ASSERT_NE(member, nullptr);
		for(const char *part : {"MainSkeleton", "DeadSkeleton"})
		{
			engine::GameObject *body = member->FindChild(part);
			ASSERT_NE(body, nullptr) << part;
			const auto *skeleton = body->GetComponent<engine::SkeletonRenderer>();
			ASSERT_NE(skeleton, nullptr) << part;
			EXPECT_EQ(skeleton->SortingLayer(), character) << static_cast<int>(type) << " " << part;
		}
	}
}

// The animation driver holds the body the member shows, from its first life through a
// death and a revive, so the shoot loop plays on it and its events can fire.
TEST(CharacterTemplates, TheShootLoopPlaysOnTheBodyBeforeAndAfterARevive)
{
	test::GameTestWorld world;
	engine::GameObject *object = world.Engine().GetTemplates().Instantiate(
		game::CharacterTemplates::PathOf(game::CharacterNameType::Pistol), engine::SpawnArgs{nullptr, engine::Vec3{}, true});
	ASSERT_NE(object, nullptr);
	world.Step();
	auto *member = object->GetComponent<game::CharacterZombieBase>();
	ASSERT_NE(member, nullptr);
	ASSERT_NE(member->characterAnimationControl, nullptr);
	for(int life = 0; life < 2; ++life)
	{
		engine::SkeletonRenderer *body = member->characterAnimationControl->Skeleton();
		ASSERT_NE(body, nullptr) << "life " << life;
		member->canShoot = true;
		member->Shoot();
		ASSERT_TRUE(member->isShooting);
		const engine::TrackEntry *arms = body->State().GetCurrent(1);
		ASSERT_NE(arms, nullptr) << "life " << life;
		EXPECT_EQ(arms->animationName, "shoot");
		member->StopShoot();
		member->Dead();
		world.Step();
		member->Revive();
		world.Step();
	}
}

namespace {

// A member carries its health bar with a status icon per timed effect over its head: a
// poison shows its icon with the time left draining.
TEST(CharacterTemplates, AMembersTimedEffectsShowOverItsHead)
{
	test::GameTestWorld world;
	engine::GameObject *object = world.Engine().GetTemplates().Instantiate(
		game::CharacterTemplates::PathOf(game::CharacterNameType::Gatling), engine::SpawnArgs{nullptr, engine::Vec3{}, true});
	ASSERT_NE(object, nullptr);
	world.Step();
	auto *member = object->GetComponent<game::CharacterZombieBase>();
	ASSERT_NE(member, nullptr);
	game::CanvasCharacterController *bar = member->canvasCharacterController;
	ASSERT_NE(bar, nullptr);
	EXPECT_TRUE(bar->IsSquadMember());
	ASSERT_EQ(bar->listStatsSlot.size(), 4u);
	member->ShowBuffDebuff(game::BuffDebuffType::PoisonDebuff, 2.f);
	game::StatsCharacterItemSlotController *burn = nullptr;
	for(game::StatsCharacterItemSlotController *slot : bar->listStatsSlot)
		if(slot->Owner().ActiveSelf())
			burn = slot;
	ASSERT_NE(burn, nullptr);
	EXPECT_EQ(burn->type, game::BuffDebuffType::PoisonDebuff);
	world.RunSeconds(1.0);
	EXPECT_NEAR(burn->FillLeft(), 0.5f, 0.05f);
	world.RunSeconds(1.1);
	EXPECT_FALSE(burn->Owner().ActiveSelf());

	// A shield given while the bar is hidden (a fall, then the revive) counts once it shows.
	bar->Owner().SetActive(false);
	bar->ActiveItem(game::ItemIngameType::Shield, 1.f);
	bar->UpdateDisplayHealth(50, 100);
	world.RunSeconds(0.5);
	bar->Owner().SetActive(true);
	game::StatsCharacterItemSlotController *shield = bar->listStatsSlot.back();
	ASSERT_EQ(shield->itemIngameType, game::ItemIngameType::Shield);
	EXPECT_TRUE(shield->Owner().ActiveInHierarchy());
	EXPECT_FLOAT_EQ(shield->FillLeft(), 1.f);
	world.RunSeconds(1.1);
	EXPECT_FALSE(shield->Owner().ActiveSelf());
	EXPECT_EQ(world.ErrorCount(), 0);
	EXPECT_FALSE(world.Log().Contains("inactive object")) << "nothing started on a hidden bar";
}

} // namespace
