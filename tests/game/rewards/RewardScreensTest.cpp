/*
 * Covers the screens that present rewards: the icon lookup by character and skin, the skin reveal,
 * the item details and the membership panel. Popups are pushed through the canvas manager with
 * their parameters, given time to run, and then judged by their texts and child objects. The panel
 * is different: it is built under a parent object and switched on and off there.
 */
#include "game/rewards/DetailItemPopup.h"
#include "game/rewards/LoadIconByID.h"
#include "game/rewards/SubInfoPopup.h"

#include "support/GameTestWorld.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CharConfig.h"
#include "game/data/GameData.h"
#include "game/data/ItemResourceData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/NewUnlockItemPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(LoadIconByID, EachCharacterHasItsOwnListAndOddIndicesAreSafe)
{
	test::GameTestWorld world;
	// Character 0 with four skins, character 9 with two, the rest empty.
	game::LoadIconByID icons;
	for(int skin = 0; skin < 4; ++skin)
		icons.listIconSkinCharacter1.push_back({game::CharacterNameType::Pistol, "B" + std::to_string(skin)});
	for(int skin = 0; skin < 2; ++skin)
		icons.listIconSkinCharacter10.push_back({game::CharacterNameType::Witch, "B" + std::to_string(skin)});
	// An empty shown means that the lookup must return null, so one table covers both hits and
	// misses.
	struct Case {
		int32_t id;
		int32_t skin;
		std::optional<std::string> shown;
	};
	// A skin past the end falls back to the last one: index 9 of four gives "B3", index 5 of two
	// gives "B1". A negative skin or a character with an empty list gives null. Character ids
	// outside the range, such as 12 and -4, still give an icon.
	for(const Case &c : {Case{0, 2, "B2"}, Case{0, 9, "B3"}, Case{9, 1, "B1"}, Case{9, 5, "B1"}, Case{0, -1, {}},
		Case{3, 0, {}}, Case{12, 1, "B1"}, Case{-4, 0, "B0"}})
	{
		const game::SkinIcon *icon = icons.GetIconByCharacter(c.id, c.skin);
		ASSERT_EQ(icon != nullptr, c.shown.has_value()) << c.id << ", " << c.skin;
		if(icon)
		{
			EXPECT_EQ(icon->skin, *c.shown) << c.id << ", " << c.skin;
		}
	}

	// The game's lists follow the character configuration: every skin of every character.
	const game::LoadIconByID shipped = game::LoadIconByID::FromGame();
	for(int32_t id = 0; id < 10; ++id)
	{
		const game::CharConfig *config = game::GameData::I().GetConfigCharaterById(id);
		ASSERT_NE(config, nullptr);
		// The last valid index is skinCount - 1. Since a larger index also returns the last icon,
		// the name is compared too: a list that is too short would return a lower "B" number.
		const game::SkinIcon *last = shipped.GetIconByCharacter(id, config->skinCount - 1);
		ASSERT_NE(last, nullptr);
		EXPECT_EQ(last->character, config->type);
		EXPECT_EQ(last->skin, "B" + std::to_string(config->skinCount - 1));
	}
}

TEST(RewardScreens, TheSkinRevealShowsTheCharacterInTheFoundSkin)
{
	test::GameTestWorld world;
	// The integers are spelled as int32_t because std::any hands a value back only under the exact
	// type it was stored with.
	auto *reveal = dynamic_cast<game::NewUnlockItemPopup *>(game::CanvasManager::Instance().Push(
		game::GlobalUIInfo::NewUnlockItemPopup, {std::any(int32_t{1}), std::any(int32_t{2}), std::any(true)}));
	ASSERT_NE(reveal, nullptr);
	world.Step();
	auto *figure = reveal->characterSkeleton->GetComponentInChildren<engine::SkeletonGraphic>(true);
	ASSERT_NE(figure, nullptr);
	ASSERT_TRUE(figure->InstanceExists());
	EXPECT_EQ(figure->State().SkinName(), "B2");
	const std::string caption = reveal->skinText->GetText();
	EXPECT_NE(caption.find(game::GameData::I().GetConfigCharaterById(1)->nameCharater), std::string::npos) << caption;
	// "B2" is the name the skeleton uses for the skin. The player should read the character's name
	// in the caption and not this key.
	EXPECT_EQ(caption.find("B2"), std::string::npos) << "no rig names on screen";
	EXPECT_EQ(world.ErrorCount(), 0);
}

TEST(RewardScreens, TheItemDetailsShowTheKindsNameAndDescriptionAndClose)
{
	test::GameTestWorld world;
	auto *details = dynamic_cast<game::DetailItemPopup *>(game::CanvasManager::Instance().Push(
		game::GlobalUIInfo::DetailItemPopup, {std::any(game::ItemResourceType::FreezeArea)}));
	ASSERT_NE(details, nullptr);
	const game::ItemResourceInfo *info = game::GameData::I().itemResourceData->ByType(game::ItemResourceType::FreezeArea);
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(details->titleText->GetText(), info->nameItem);
	EXPECT_EQ(details->detailText->GetText(), info->detail);
	EXPECT_EQ(details->iconItemImage->GetTransform().Children().size(), 1u);
	// Init is called a second time on the open popup with another kind. The old icon has to go
	// first, or the child count would rise to 2.
	details->Init(game::ItemResourceType::Heal);
	world.Step();
	EXPECT_EQ(details->iconItemImage->GetTransform().Children().size(), 1u) << "the icon is replaced, not stacked";
	world.RunRealSeconds(1.0);
	details->Close();
	world.RunRealSeconds(1.0);
	EXPECT_FALSE(game::CanvasManager::Instance().IsPopupShow(game::GlobalUIInfo::DetailItemPopup));
}

TEST(RewardScreens, TheMembershipPanelOpensOverItsParentAndHidesWhenClosed)
{
	test::GameTestWorld world;
	engine::RectTransform &shop = engine::RectTransform::Create(world.Create("Shop"), "page");
	game::SubInfoPopup &panel = game::SubInfoPopup::Build(shop.Owner());
	world.Step();
	// Building the panel leaves it hidden; it appears with Show. After Show and after Close a
	// second passes before its state is read.
	EXPECT_FALSE(panel.Owner().ActiveSelf());
	panel.Show();
	world.RunRealSeconds(1.0);
	EXPECT_TRUE(panel.Owner().ActiveSelf());
	panel.Close();
	world.RunRealSeconds(1.0);
	EXPECT_FALSE(panel.Owner().ActiveSelf());
	EXPECT_EQ(world.ErrorCount(), 0);
}

} // namespace
