/*
 * Runs two in-level pickups through a stepped test world: a teammate who joins the squad on
 * contact with members, and a skin that a member collects. The teammate tests register a character
 * template, create the level manager with its booster shares, place the teammate and choose its
 * character, then spawn members on top of it and step so that the contact is noticed. The
 * character that joined is read back through the controller, and its numbers are compared with the
 * plain ones. The skin test is driven by the level's list of living members and checks the
 * progress store before and after collection.
 */
#include "game/squad/TeamateIngameController.h"

#include "SquadTestMember.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "game/data/GameData.h"
#include "game/level/ZombieModeManager.h"
#include "engine/anim/SkeletonRenderer.h"
#include "game/squad/SkinIngameItemController.h"

#include <gtest/gtest.h>

namespace {

using test::GameTestWorld;
using test::MakeMember;

// The pistol's in-level template, as the weapons' templates build it, for the join to make.
void RegisterPistol(GameTestWorld &world)
{
	// The join looks its character up by this path, so the registration has to come before the
	// contact; every world needs its own.
	world.Engine().GetTemplates().RegisterTemplate("Characters/Pistol",
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			root.SetTag("Player");
			root.SetLayer(8);
			root.AddComponent<engine::Rigidbody2D>();
			root.AddComponent<engine::CapsuleCollider2D>();
			root.AddComponent<test::SquadTestMember>();
		});
}

// Built inactive and switched on last, so the layer, position, trigger and controller are all in
// place when the object first becomes active.
engine::GameObject &MakeTeamate(GameTestWorld &world, engine::Vec2 at)
{
	engine::GameObject &object = world.Create("Teamate", nullptr, false);
	object.SetLayer(1);
	object.GetTransform().SetPosition(at);
	object.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.2f, 1.8f}).SetTrigger(true);
	object.AddComponent<game::TeamateIngameController>();
	object.SetActive(true);
	return object;
}

TEST(TeamateIngameController, JoinsOnceWithTheTeammateBoosters)
{
	GameTestWorld world;
	RegisterPistol(world);
	auto &level = world.Create("Level").AddComponent<game::ZombieModeManager>();
	// The boosters are fractions added to one: 0.25 makes 10 damage 12.5, held as the whole number
	// 12, and 0.4 makes 100 health 140.
	level.percentIncreaseTotalDamageTeamate = 0.25f;
	level.percentIncreaseHPTeamate = 0.4f;
	engine::GameObject &teamate = MakeTeamate(world, {0.f, 0.f});
	auto *controller = teamate.GetComponent<game::TeamateIngameController>();
	controller->SetCharacterType(game::CharacterNameType::Pistol);
	// Two members arrive in the same step.
	MakeMember(world, {0.2f, 0.f});
	MakeMember(world, {-0.2f, 0.f});
	world.Step(3);

	EXPECT_TRUE(controller->isCollider);
	EXPECT_FALSE(teamate.ActiveSelf());
	game::CharacterZombieBase *joined = controller->Joined();
	ASSERT_NE(joined, nullptr);
	// Two more frames let the newcomer's own set-up run, which could otherwise overwrite the
	// boosted numbers after they were checked.
	world.Step(2);
	EXPECT_EQ(joined->originalDameShoot, 12) << "10 raised by a quarter, kept through its own set-up";
	EXPECT_EQ(joined->maxHealth, 140);
	// Current health has to rise with the maximum, or the newcomer would arrive wounded at 100 of
	// 140.
	EXPECT_EQ(joined->currentHealth, 140);
	EXPECT_TRUE(joined->canShoot && joined->canAim);
	size_t members = 0;
	// Counts characters over the whole scene: the two members plus one newcomer make 3. A join for
	// each contact would make 4.
	for(engine::GameObject *root : world.Scene().Roots())
	{
		std::vector<game::CharacterZombieBase *> found;
		root->GetComponentsInChildren(found, true);
		members += found.size();
	}
	EXPECT_EQ(members, 3u);
	EXPECT_EQ(world.ErrorCount(), 0);
}

TEST(TeamateIngameController, NoBoosterJoinsWithTheSheetNumbers)
{
	GameTestWorld world;
	RegisterPistol(world);
	world.Create("Level").AddComponent<game::ZombieModeManager>();
	engine::GameObject &teamate = MakeTeamate(world, {0.f, 0.f});
	auto *controller = teamate.GetComponent<game::TeamateIngameController>();
	controller->SetCharacterType(game::CharacterNameType::Pistol);
	MakeMember(world, {0.2f, 0.f});
	world.Step(3);
	ASSERT_NE(controller->Joined(), nullptr);
	EXPECT_EQ(controller->Joined()->originalDameShoot, 10);
	EXPECT_EQ(controller->Joined()->maxHealth, 100);
}

TEST(SkinIngameItemController, ShowsTheCharacterInItsSkinAndIsGrantedWhenCollectedByTheNearestMember)
{
	GameTestWorld world;
	auto &store = game::GameData::I();
	engine::GameObject &pickupObject = world.Create("Skin");
	engine::SkeletonRenderer &figure = world.Create("SkinFigure", &pickupObject).AddComponent<engine::SkeletonRenderer>();
	auto &pickup = pickupObject.AddComponent<game::SkinIngameItemController>();
	pickup.SetTutorial(true);
	pickup.SetId(0, 2);
	ASSERT_TRUE(figure.InstanceExists()) << "the pickup is drawn as the character";
	EXPECT_EQ(figure.State().SkinName(), "B2");
	EXPECT_FALSE(store.CheckSkinUnlockByCharId(0, 2)) << "not the player's until collected";

	// No level, no living member: it stays where it is.
	world.RunSeconds(0.5);
	EXPECT_FALSE(pickup.IsCollected());
	EXPECT_FALSE(store.CheckSkinUnlockByCharId(0, 2));
	EXPECT_EQ(store.IdSelectSkinTut(), -1);

	auto &level = world.Create("Level").AddComponent<game::ZombieModeManager>();
	auto &near = MakeMember(world, {3.f, 0.f});
	auto &far = MakeMember(world, {-8.f, 0.f});
	// The farther member is listed first, so a pickup that simply took the first entry would end
	// near -8 and not near 3.
	level.listCharacterAliveTrans = {&far.Owner().GetTransform(), &near.Owner().GetTransform()};
	world.RunSeconds(1.0);
	EXPECT_TRUE(pickup.IsCollected());
	EXPECT_NEAR(pickupObject.GetTransform().Position().x, 3.f, 0.6f);
	EXPECT_TRUE(store.CheckSkinUnlockByCharId(0, 2)) << "granted when collected";
	EXPECT_EQ(store.GetSkinByIdCharacter(0), 0) << "granted, not selected";
	EXPECT_EQ(store.IdSelectSkinTut(), 2) << "the tutorial pickup arms the select-skin step when collected";
	EXPECT_EQ(level.idNewSkinUnlock, 2);
	world.RunSeconds(1.2);
	EXPECT_FALSE(pickupObject.ActiveSelf());
}

} // namespace
