/*
 * Plays the HUD's upgrade cards against a save set up by each test. CardsInPlay writes the reached
 * level, raises the play flag, opens the gameplay menu and steps one frame; a test then finds a
 * card by its position and works it through clicks or direct calls. Results are read back from two
 * sides, the saved data and what the card shows, because an unlock reaches the save before the
 * card displays it.
 */
#include "tests/game/roster/RosterTestWorld.h"

#include "game/data/GameConfig.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GameplayMenu.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/UpgradeCharacter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::UpgradeCharacter;
using test::Shown;

constexpr int kAk47Position = 3;   // id 1, opens with world 3

// The HUD of a level in play, with its strip of cards.
class CardsInPlay {
public:
	explicit CardsInPlay(int32_t levelUnlocked = 0)
	{
		// The reached level and the flag are in place before the menu is pushed, so the cards find
		// them when the first frame runs.
		roster.Data().SetLevelUnlocked(levelUnlocked);
		game::GameplayMenu::isGamePlay = true;
		roster.Stack().Push(game::GlobalUIInfo::GameplayMenu);
		roster.world.Step();
	}
	// The flag is static and outlives this object; left true, it would leak into the next test.
	~CardsInPlay() { game::GameplayMenu::isGamePlay = false; }

	UpgradeCharacter &Card(int position)
	{
		std::vector<UpgradeCharacter *> cards;
		game::GamePlayUI::Instance().Owner().GetComponentsInChildren(cards, true);
		for(UpgradeCharacter *card : cards)
			if(card->id == position)
				return *card;
		// ADD_FAILURE marks the test as failed but does not return, so the function still has to
		// hand back a card.
		ADD_FAILURE() << "no card at " << position;
		return *cards.front();
	}

	test::RosterTestWorld roster;
};

TEST(UpgradeCharacter, EveryPositionHasItsCardAndMakesItsCharacterBuyable)
{
	CardsInPlay play;
	for(int position = 0; position < 10; ++position)
	{
		UpgradeCharacter &card = play.Card(position);
		EXPECT_EQ(card.idCharacter, game::GameConfig::listIDCharacter[static_cast<size_t>(position)]);
		EXPECT_TRUE(play.roster.Data().IsCharacterAvailable(card.idCharacter));
	}
	// The Shotgun is not owned: its card sells it for diamonds.
	UpgradeCharacter &shotgun = play.Card(1);
	EXPECT_FALSE(Shown(shotgun.stats));
	EXPECT_TRUE(Shown(shotgun.commingSoon));
	EXPECT_TRUE(Shown(shotgun.getCharacterDiamondBtn));
	EXPECT_EQ(shotgun.displayDiamondBuyCharBtnText->GetText(), "60");
	// The Shuriken comes from a boss: locked, and not for sale on its card.
	UpgradeCharacter &shuriken = play.Card(4);
	EXPECT_TRUE(Shown(shuriken.commingSoon));
	EXPECT_FALSE(Shown(shuriken.getCharacterDiamondBtn));
	EXPECT_FALSE(Shown(shuriken.buyCoinBtn));
}

TEST(UpgradeCharacter, AReachedWorldUnlocksItsCharacterAndTheCardShowsItAMomentLater)
{
	CardsInPlay play(3);
	UpgradeCharacter &ak47 = play.Card(kAk47Position);
	// Saved at once, shown after the card's pause; the Bazooka's world 6 is not reached.
	EXPECT_TRUE(play.roster.Data().IsCharacterUnlocked(1));
	EXPECT_FALSE(play.roster.Data().IsCharacterUnlocked(4));
	EXPECT_TRUE(ak47.IsUnlockAnimationRunning());
	EXPECT_FALSE(Shown(ak47.stats));
	// The two waits straddle the animation: at 1.3 s the figure is still enlarged, at 1.8 s it has
	// ended and the scale is back to exactly 1.
	play.roster.world.RunRealSeconds(1.3);
	EXPECT_GT(ak47.displayCharDoAnim->GetTransform().LocalScale().x, 1.f);
	play.roster.world.RunRealSeconds(0.5);
	EXPECT_FALSE(ak47.IsUnlockAnimationRunning());
	EXPECT_TRUE(Shown(ak47.stats));
	EXPECT_EQ(ak47.levelTxt->GetText(), "Lv 1");
	EXPECT_FLOAT_EQ(ak47.displayCharDoAnim->GetTransform().LocalScale().x, 1.f);
}

TEST(UpgradeCharacter, TheCoinButtonNeedsTheExactPriceAndAnAdStandsInForTheLastUpgraded)
{
	CardsInPlay play;
	game::GameData &data = play.roster.Data();
	UpgradeCharacter &pistol = play.Card(0);
	// The sum of two prices: the first click takes 100 for level 2, the second takes the remaining
	// 115 for level 3.
	data.SetCoin(100 + 115);
	pistol.buyCoinBtn->Click();
	EXPECT_EQ(data.GetCharacterData(0)->level, 2);
	// 115 left: exactly the next price.
	EXPECT_TRUE(Shown(pistol.buyCoinBtn));
	EXPECT_FALSE(Shown(pistol.buyAdsBtn));
	pistol.buyCoinBtn->Click();
	EXPECT_EQ(data.Coin(), 0);
	EXPECT_FALSE(Shown(pistol.buyCoinBtn));
	EXPECT_TRUE(Shown(pistol.buyAdsBtn));
	EXPECT_FALSE(Shown(pistol.buyDiamondBtn));

	// Short of coins, the tap opens the shop's coin page instead.
	data.SetLastCharacterUpgrade(7);
	// Called directly because the coin button is hidden at 0 coins. The level must stay at 3.
	pistol.CoinUpgradeStats();
	ASSERT_NE(play.roster.OpenShop(), nullptr);
	EXPECT_EQ(play.roster.OpenShop()->page, game::CharacterRoster::kShopCoinPage);
	EXPECT_EQ(data.GetCharacterData(0)->level, 3);
}

TEST(UpgradeCharacter, AWatchedAdUpgradesOnceHoweverOftenItIsTapped)
{
	CardsInPlay play;
	play.roster.ScriptRewarded(engine::AdOutcome::Completed);
	game::GameData &data = play.roster.Data();
	data.SetLastCharacterUpgrade(0);
	data.SetCoin(0);
	UpgradeCharacter &pistol = play.Card(0);
	// Coins and the last upgraded character were changed after the HUD opened, so the card has to
	// check again before its ad button is tested.
	pistol.CheckCharacterUnlock();
	ASSERT_TRUE(Shown(pistol.buyAdsBtn));
	pistol.buyAdsBtn->Click();
	// This second request bypasses the button while the first is still pending. If both counted,
	// the level would end at 3, not 2.
	pistol.AdsUpgradeStats();
	EXPECT_FALSE(pistol.buyAdsBtn->Interactable());
	play.roster.world.RunRealSeconds(8.0);
	EXPECT_EQ(data.GetCharacterData(0)->level, 2);
	EXPECT_TRUE(pistol.buyAdsBtn->Interactable());
}

} // namespace
