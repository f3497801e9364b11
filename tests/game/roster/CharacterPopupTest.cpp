/*
 * Checks the character screen against a fresh save: which buttons it offers, the numbers it shows,
 * and what buying, upgrading, dressing and browsing do to the saved data. The tests prepare
 * balances and ownership through the roster world, open the popup, call its handlers as a tap
 * would, and read back both the widgets and the save. Characters are known by two numbers, a
 * position in the roster order that the popup steps through and an id that the saved data uses.
 * Ads answer seconds after the request, so those tests let real time run before looking at the
 * result.
 */
#include "tests/game/roster/RosterTestWorld.h"

#include "game/data/GameConfig.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GameplayMenu.h"
#include "game/roster/CharacterPopup.h"
#include "game/roster/CharacterPreview.h"
#include "game/roster/CharacterRoster.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using game::CharacterPopup;
using test::Shown;

constexpr int32_t kShotgunPosition = 1;   // id 7 in the roster order
// CharacterClickBtn takes positions, while the saved data is asked by id. For the Pistol both are
// 0, but the Shotgun is position 1 and id 7, so mixing them up shows there.
constexpr int32_t kPistolPosition = 0;

CharacterPopup &Open(test::RosterTestWorld &roster)
{
	return roster.Push<CharacterPopup>(game::GlobalUIInfo::CharacterPopup);
}

// Which buttons the popup offers, over what the player owns and can pay.
struct ButtonCase {
	const char *name;
	int32_t position;
	int32_t ownedLevel;       // 0: not owned
	int64_t coins;
	int64_t diamonds;
	// A character id, not a position; -1 matches no character.
	int32_t lastUpgraded;
	// Read when the character is not owned, since owning one makes it available anyway.
	bool available;
	// The buttons and panels expected to be visible, in the order the test checks them.
	bool coinUpgrade, diamondUpgrade, adUpgrade, buyCharacter, notAvailable;
};

class PopupButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(PopupButtons, FollowWhatIsOwnedAndAffordable)
{
	const ButtonCase &c = GetParam();
	test::RosterTestWorld roster;
	// The table names positions, so the id is looked up in the same order the popup uses.
	const int32_t id = game::GameConfig::listIDCharacter[static_cast<size_t>(c.position)];
	if(c.ownedLevel > 0)
		roster.Own(id, c.ownedLevel);
	else if(c.available)
		roster.Data().SetCharacterAvailable(id);
	roster.Data().SetCoin(c.coins);
	roster.Data().SetDiamond(c.diamonds);
	roster.Data().SetLastCharacterUpgrade(c.lastUpgraded);
	CharacterPopup &popup = Open(roster);
	popup.CharacterClickBtn(c.position);

	EXPECT_EQ(Shown(popup.coinUpgradeBtn), c.coinUpgrade);
	EXPECT_EQ(Shown(popup.diamondUpgradeBtn), c.diamondUpgrade);
	EXPECT_EQ(Shown(popup.adsUpgradeBtn), c.adUpgrade);
	EXPECT_EQ(Shown(popup.buyCharacterGroup), c.buyCharacter);
	EXPECT_EQ(Shown(popup.notAvailablePanel), c.notAvailable);
	// The locked panel lies over both unowned states, whether the character can be bought or is
	// not available yet.
	EXPECT_EQ(Shown(popup.lockedPanel), c.ownedLevel == 0);
}

// The ad upgrade takes the coin button's place when two things hold: the character was the last
// one upgraded, and the coins fall short. So 114 coins against a price of 115 offer the ad, 115 do
// not, and 0 coins with id 7 upgraded last keep the coin button. The diamond upgrade is shown for
// an owned character even with no diamonds.
INSTANTIATE_TEST_SUITE_P(States, PopupButtons, testing::Values(
	// The Pistol's next level costs 100 at level 1 and 115 at level 2.
	ButtonCase{"OwnedAndAffordable", kPistolPosition, 1, 100, 0, -1, true, true, true, false, false, false},
	ButtonCase{"LastUpgradedAndShort", kPistolPosition, 2, 114, 0, 0, true, false, true, true, false, false},
	ButtonCase{"LastUpgradedWithTheExactPrice", kPistolPosition, 2, 115, 0, 0, true, true, true, false, false, false},
	ButtonCase{"ShortButAnotherWasUpgradedLast", kPistolPosition, 2, 0, 0, 7, true, true, true, false, false, false},
	ButtonCase{"AvailableNotOwned", kShotgunPosition, 0, 0, 0, -1, true, false, false, false, true, false},
	ButtonCase{"NotAvailable", kShotgunPosition, 0, 10'000, 10'000, -1, false, false, false, false, false, true}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(CharacterPopup, ShowsTheSquadsNumbersAndNamesTheWorldThatUnlocks)
{
	test::RosterTestWorld roster;
	roster.Own(0, 3);
	CharacterPopup &popup = Open(roster);
	// Level 3 of the Pistol: 100 and 10 grown twice by 1.08.
	EXPECT_EQ(popup.levelText->GetText(), "Level 3");
	// 100 x 1.08 x 1.08 is 116.64 and 10 grows to 11.664; the texts drop the fraction and do not
	// round up to 117 and 12.
	EXPECT_EQ(popup.healthText->GetText(), "116");
	EXPECT_EQ(popup.damageText->GetText(), "11");
	EXPECT_EQ(popup.speedText->GetText(), "1");
	EXPECT_EQ(popup.nameCharacterText->GetText(), "Pistol");

	// The Ak47 opens with world 3: the text names world 2, as the roster counts them.
	roster.Data().SetCharacterAvailable(1);
	// Position 3 holds id 1, the Ak47. It is available but not owned, so health is hidden behind a
	// question mark and the level falls back to 1.
	popup.CharacterClickBtn(3);
	EXPECT_EQ(popup.idPreview, 1);
	EXPECT_EQ(popup.unlockText->GetText(), "Complete world 2 or pay " + std::to_string(popup.diamondBuyCharacter)
		+ " diamonds to unlock");
	EXPECT_EQ(popup.healthText->GetText(), "?");
	EXPECT_EQ(popup.levelText->GetText(), "Level 1");
}

TEST(CharacterPopup, StepsThroughTheRosterInOrderAndWrapsAround)
{
	test::RosterTestWorld roster;
	CharacterPopup &popup = Open(roster);
	ASSERT_EQ(popup.indexCharPreview, 0);
	// Stepping back from position 0 wraps to 9, the last of ten. Two steps forward then go through
	// 0 to position 1, which is id 7.
	popup.PreCharater();
	EXPECT_EQ(popup.indexCharPreview, 9);
	EXPECT_EQ(popup.idPreview, 9);
	popup.NextCharater();
	popup.NextCharater();
	EXPECT_EQ(popup.idPreview, 7);
	// A position past the end falls back to the first character.
	popup.CharacterClickBtn(42);
	EXPECT_EQ(popup.indexCharPreview, 0);
}

TEST(CharacterPopup, TooFewCoinsOrDiamondsOpensTheShopOnItsPage)
{
	test::RosterTestWorld roster;
	// The first upgrade costs 100, so 10 coins are refused, and both level and balance must stay
	// as they were.
	roster.Data().SetCoin(10);
	CharacterPopup &popup = Open(roster);
	popup.CoinUpgrade();
	ASSERT_NE(roster.OpenShop(), nullptr);
	EXPECT_EQ(roster.OpenShop()->page, game::CharacterRoster::kShopCoinPage);
	EXPECT_EQ(roster.Data().GetCharacterData(0)->level, 1);
	EXPECT_EQ(roster.Data().Coin(), 10);
	// The coin page has to be closed first, or the next check could find this shop and not the one
	// the diamond purchase opens.
	roster.Stack().Pop(game::GlobalUIInfo::IAPShopPopup);

	roster.Data().SetCharacterAvailable(7);
	popup.CharacterClickBtn(kShotgunPosition);
	popup.DiamondBuyCharacter();
	ASSERT_NE(roster.OpenShop(), nullptr);
	EXPECT_EQ(roster.OpenShop()->page, game::CharacterRoster::kShopDiamondPage);
	EXPECT_FALSE(roster.Data().IsCharacterUnlocked(7));
}

TEST(CharacterPopup, WithoutTheShopAShortBalanceSaysSoInAToast)
{
	// Without the shop registered there is no screen to open, so the refusal has to leave the
	// character popup in place and the level unchanged.
	test::RosterTestWorld roster(false);
	CharacterPopup &popup = Open(roster);
	roster.Data().SetCoin(0);
	popup.CoinUpgrade();
	EXPECT_EQ(roster.OpenShop(), nullptr);
	EXPECT_TRUE(roster.Stack().IsPopupShow(game::GlobalUIInfo::CharacterPopup));
	EXPECT_EQ(roster.Data().GetCharacterData(0)->level, 1);
}

TEST(CharacterPopup, BuyingTheCharacterOwnsItDancesAndShowsItsUpgrades)
{
	test::RosterTestWorld roster;
	roster.Data().SetCharacterAvailable(7);
	// Exactly the Shotgun's price, so the purchase goes through and leaves 0.
	roster.Data().SetDiamond(60);
	CharacterPopup &popup = Open(roster);
	popup.CharacterClickBtn(kShotgunPosition);
	// Its entrance ("idle2") plays out first; a dance does not cut it short.
	roster.world.RunRealSeconds(4.0);
	popup.DiamondBuyCharacter();
	EXPECT_TRUE(roster.Data().IsCharacterUnlocked(7));
	EXPECT_EQ(roster.Data().Diamond(), 0);
	EXPECT_TRUE(popup.preview->IsDancing());
	// Three rounds of the dance, then the idle again.
	roster.world.RunRealSeconds(12.0);
	EXPECT_FALSE(popup.preview->IsDancing());
	// The bought character moves from the purchase group to the upgrade group without reopening
	// the popup.
	EXPECT_TRUE(Shown(popup.upgradeGroup));
	EXPECT_FALSE(Shown(popup.buyCharacterGroup));
	EXPECT_FALSE(Shown(popup.lockedPanel));
}

// The reward of an ad belongs to what the player asked it for, even after looking at
// another character while it played.
TEST(CharacterPopup, AnAdUpgradeReturningAfterTheMoveUpgradesTheCharacterItWasAskedFor)
{
	test::RosterTestWorld roster;
	// Scripting the outcome uses up an earlier ad and several real seconds, so it comes before the
	// popup is opened.
	roster.ScriptRewarded(engine::AdOutcome::Completed);
	roster.Own(0, 2);
	roster.Own(7, 1);
	// Both conditions for the ad button are set here: the Pistol was upgraded last and there are
	// no coins.
	roster.Data().SetLastCharacterUpgrade(0);
	roster.Data().SetCoin(0);
	CharacterPopup &popup = Open(roster);
	ASSERT_TRUE(Shown(popup.adsUpgradeBtn));
	popup.AdsUpgrade();
	EXPECT_TRUE(popup.isAdPending);
	EXPECT_FALSE(popup.adsUpgradeBtn->Interactable());
	// A second tap while the ad runs asks for nothing more.
	popup.AdsUpgrade();
	// The player looks at the Shotgun while the ad is still running; the eight seconds after it
	// let the ad end and its answer arrive.
	popup.CharacterClickBtn(kShotgunPosition);
	roster.world.RunRealSeconds(8.0);
	// Level 2 becomes 3 and not 4, so the second tap added nothing. The Shotgun keeps its level
	// although it is the one on screen.
	EXPECT_EQ(roster.Data().GetCharacterData(0)->level, 3);
	EXPECT_EQ(roster.Data().GetCharacterData(7)->level, 1);
	EXPECT_FALSE(popup.isAdPending);
	// The late answer must not pull the view back to the Pistol.
	EXPECT_EQ(popup.idPreview, 7);
}

TEST(CharacterPopup, AnAdSkinIsGrantedToTheSkinAskedForAndOnlyOnce)
{
	test::RosterTestWorld roster;
	roster.ScriptRewarded(engine::AdOutcome::Completed);
	CharacterPopup &popup = Open(roster);
	popup.SwapSkin(1);
	ASSERT_TRUE(Shown(popup.adsBuySkinBtn));
	popup.AdsBuySkin();
	// The repeated request and the change of preview both fall while the first ad runs, so its
	// answer has to remember skin 1 and not read the skin on screen.
	popup.AdsBuySkin();
	popup.SwapSkin(2);
	roster.world.RunRealSeconds(8.0);
	EXPECT_TRUE(roster.Data().CheckSkinUnlockByCharId(0, 1));
	EXPECT_FALSE(roster.Data().CheckSkinUnlockByCharId(0, 2));
	// The granted skin is also put on in the save, while the preview stays on the skin the player
	// moved to.
	EXPECT_EQ(roster.Data().GetSkinByIdCharacter(0), 1);
	EXPECT_EQ(popup.idSkinPreview, 2);
}

TEST(CharacterPopup, AnAdClosedEarlyGrantsNothingAndLeavesTheButtonUsable)
{
	test::RosterTestWorld roster;
	roster.ScriptRewarded(engine::AdOutcome::ClosedEarly);
	CharacterPopup &popup = Open(roster);
	popup.SwapSkin(1);
	popup.AdsBuySkin();
	roster.world.RunRealSeconds(8.0);
	EXPECT_FALSE(roster.Data().CheckSkinUnlockByCharId(0, 1));
	EXPECT_FALSE(popup.isAdPending);
	// The pending mark and the disabled button must both be undone on failure, or the player could
	// not try again.
	EXPECT_TRUE(popup.adsBuySkinBtn->Interactable());
}

TEST(CharacterPopup, ASavedChoiceOutsideTheRosterIsLoggedAndTheFirstCharacterShown)
{
	test::RosterTestWorld roster;
	// Both values are written past the setters, as a damaged save would hold them. Each is
	// replaced by 0 and logged in its own line, which gives the two lines counted below.
	roster.Data().Data.CharacterType = 31;
	roster.Data().Data.listCharacterData[0].selectedSkin = 9;
	engine::LogCapture log;
	CharacterPopup &popup = Open(roster);
	EXPECT_EQ(popup.idPreview, 0);
	EXPECT_EQ(popup.idSkinPreview, 0);
	int rosterLines = 0;
	// A position of 0 from rfind means the line starts with the prefix, so other messages logged
	// during opening are not counted.
	for(const engine::LogCapture::Line &line : log.Lines())
		rosterLines += line.text.rfind("roster:", 0) == 0 ? 1 : 0;
	EXPECT_EQ(rosterLines, 2);
	EXPECT_TRUE(Shown(popup.upgradeGroup));
	// The step leads to id 7, which shows that the position was repaired along with the id.
	popup.NextCharater();
	EXPECT_EQ(popup.idPreview, 7);
}

TEST(CharacterPopup, TheSkinTutorialLeadsFromTheDroppedSkinToItsSelection)
{
	test::RosterTestWorld roster;
	// The skin is owned but not worn, and its id is noted for the tutorial. That pair makes the
	// popup start the tutorial on opening.
	roster.Data().UnlockSkinByIdCharacterNotSelected(0, 2);
	roster.Data().SetIdSelectSkinTut(2);
	CharacterPopup &popup = Open(roster);
	EXPECT_TRUE(popup.isShowTutorialSelectSkin);
	EXPECT_TRUE(Shown(popup.tutorialOverlay));
	EXPECT_TRUE(Shown(popup.tutorialHandSkin));
	popup.SwapSkin(2);
	EXPECT_EQ(popup.tutorialStep, 1);
	EXPECT_TRUE(Shown(popup.tutorialHandSelect));
	ASSERT_TRUE(Shown(popup.selectSkinBtn));
	// A real click, so the wiring of the button is tested along with its handler. Selecting the
	// skin ends the tutorial, marks it done and clears the noted id to -1.
	popup.selectSkinBtn->Click();
	EXPECT_FALSE(Shown(popup.tutorialOverlay));
	EXPECT_TRUE(roster.Data().SelectSkinTut());
	EXPECT_EQ(roster.Data().IdSelectSkinTut(), -1);
	EXPECT_EQ(roster.Data().GetSkinByIdCharacter(0), 2);
}

TEST(CharacterPopup, TheWitchArrivesThroughHerPortal)
{
	test::RosterTestWorld roster;
	CharacterPopup &popup = Open(roster);
	// One step back from the first character wraps to the Witch at position 9.
	popup.PreCharater();
	EXPECT_EQ(popup.idPreview, 9);
	EXPECT_TRUE(popup.preview->IsPortalShown());
	roster.world.RunRealSeconds(0.6);
	ASSERT_NE(popup.preview->portalEffect, nullptr);
	// The portal grows in over time; after 0.6 seconds it must be close to full size, without
	// asking for an exact value.
	EXPECT_GT(popup.preview->portalEffect->GetTransform().LocalScale().x, 0.9f);
	popup.NextCharater();
	EXPECT_FALSE(popup.preview->IsPortalShown());
}

} // namespace

namespace {

// Opened from the HUD the roster holds the level still, and the countdown brings it back.
TEST(CharacterPopup, FromTheHudItPausesTheLevelAndResumesThroughTheCountdown)
{
	test::RosterTestWorld roster;
	// This flag is static and outlives the test's world, so it is set before the HUD opens and put
	// back at the end.
	game::GameplayMenu::isGamePlay = true;
	roster.Stack().Push(game::GlobalUIInfo::GameplayMenu);
	roster.world.Step();
	ASSERT_TRUE(game::GamePlayUI::Exists());
	engine::GameObject *open = game::GamePlayUI::Instance().Owner().FindChild("characterButton");
	ASSERT_NE(open, nullptr);
	// The popup is opened through the HUD's own button, found by its name, because that path is
	// what marks it as opened inside a level.
	ASSERT_TRUE(open->GetComponent<engine::Button>()->Click());
	roster.world.Step();
	auto *popup = dynamic_cast<CharacterPopup *>(roster.Stack().FindOpen(game::GlobalUIInfo::CharacterPopup));
	ASSERT_NE(popup, nullptr);
	EXPECT_TRUE(popup->inLevel);
	EXPECT_EQ(roster.world.Engine().Time().TimeScale(), 0.f);
	// The level stands at time scale 0 from here, so the waits have to run on real time.
	roster.world.RunRealSeconds(0.5);
	popup->ClosePopup();
	roster.world.RunRealSeconds(0.5);
	EXPECT_FALSE(roster.Stack().IsPopupShow(game::GlobalUIInfo::CharacterPopup));
	EXPECT_TRUE(Shown(game::GamePlayUI::Instance().countdownPanel));
	game::GameplayMenu::isGamePlay = false;
}

} // namespace
