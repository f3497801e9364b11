/*
 * Covers the popup that offers a rescued character: when the HUD brings it up, when it may be
 * declined, what buying costs and how a bad id is turned away. The offer arrives in two ways, as a
 * pending id in the game data that the HUD or OfferPending picks up and resets to -1, or as a
 * parameter when the popup is pushed directly. Offer finds the open popup on the screen stack, so
 * a null result means that no offer is showing.
 */
#include "tests/game/roster/RosterTestWorld.h"

#include "game/level/GameplayMenu.h"
#include "game/roster/CharacterRoster.h"
#include "game/roster/NewSkinPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

using game::NewSkinPopup;
using test::Shown;

// The character's id in the saved data, not its position in the roster order.
constexpr int32_t kShotgun = 7;

NewSkinPopup *Offer(test::RosterTestWorld &roster)
{
	return dynamic_cast<NewSkinPopup *>(roster.Stack().FindOpen(game::GlobalUIInfo::NewCharacterPopup));
}

TEST(NewSkinPopup, TheHudOffersTheRescuedCharacterHalfASecondAfterItShows)
{
	test::RosterTestWorld roster;
	roster.Data().prepareToUnlockCharacterAdsID = kShotgun;
	game::GameplayMenu::isGamePlay = true;
	roster.Stack().Push(game::GlobalUIInfo::GameplayMenu);
	// The two runs bracket the delay of half a second: nothing at 0.46 seconds, the offer at 0.52.
	roster.world.RunSeconds(0.46);
	EXPECT_EQ(Offer(roster), nullptr);
	roster.world.RunSeconds(0.06);
	ASSERT_NE(Offer(roster), nullptr);
	EXPECT_EQ(Offer(roster)->characterIndex, kShotgun);
	// Shown once: the offer is used up.
	EXPECT_EQ(roster.Data().prepareToUnlockCharacterAdsID, -1);
	game::GameplayMenu::isGamePlay = false;
}

// The decline button waits three seconds of real time, also while the game stands still.
TEST(NewSkinPopup, TheDeclineButtonAppearsAfterThreeRealSecondsAtTimeScaleZero)
{
	test::RosterTestWorld roster;
	roster.world.Engine().Time().SetTimeScale(0.f);
	// The character goes in as an int32_t, because std::any gives a value back only under its
	// exact type.
	NewSkinPopup &offer = roster.Push<NewSkinPopup>(game::GlobalUIInfo::NewCharacterPopup, {std::any(kShotgun)});
	EXPECT_TRUE(Shown(offer.buyWithDiamondButton));
	EXPECT_FALSE(Shown(offer.getFreeButton));
	// 2.9 seconds are too few and 3.1 enough. With the time scale at 0, a wait on game time would
	// never end.
	roster.world.RunRealSeconds(2.9);
	EXPECT_FALSE(Shown(offer.nothanksButton));
	roster.world.RunRealSeconds(0.2);
	EXPECT_TRUE(Shown(offer.nothanksButton));
	offer.nothanksButton->Click();
	roster.world.RunRealSeconds(0.5);
	EXPECT_EQ(Offer(roster), nullptr);
	EXPECT_FALSE(roster.Data().IsCharacterUnlocked(kShotgun));
	// Declined is declined: the HUD has nothing more to offer.
	NewSkinPopup::OfferPending();
	EXPECT_EQ(Offer(roster), nullptr);
}

TEST(NewSkinPopup, TooFewDiamondsOpensTheShopOverTheOfferAndEnoughBuysTheCharacter)
{
	test::RosterTestWorld roster;
	const int64_t price = game::CharacterRoster::DiamondCharacterPrice(kShotgun);
	roster.Data().SetDiamond(price - 1);
	// One diamond short of the price: the shop opens on top, the offer stays beneath it, and the
	// balance is not touched.
	NewSkinPopup &offer = roster.Push<NewSkinPopup>(game::GlobalUIInfo::NewCharacterPopup, {std::any(kShotgun)});
	offer.BuyWithDiamond();
	ASSERT_NE(roster.OpenShop(), nullptr);
	EXPECT_EQ(roster.OpenShop()->page, game::CharacterRoster::kShopDiamondPage);
	EXPECT_NE(Offer(roster), nullptr);
	EXPECT_EQ(roster.Data().Diamond(), price - 1);
	roster.Stack().Pop(game::GlobalUIInfo::IAPShopPopup);

	roster.Data().SetDiamond(price);
	// The same offer is used again after the shop closes. It reads the balance anew, takes the
	// exact price and closes itself within half a second.
	offer.BuyWithDiamond();
	EXPECT_TRUE(roster.Data().IsCharacterUnlocked(kShotgun));
	EXPECT_EQ(roster.Data().Diamond(), 0);
	roster.world.RunRealSeconds(0.5);
	EXPECT_EQ(Offer(roster), nullptr);
}

TEST(NewSkinPopup, AnIdOutsideTheRosterClosesTheOfferWithOneLogLine)
{
	test::RosterTestWorld roster;
	roster.Data().SetDiamond(10'000);
	engine::LogCapture log;
	// Pushed on the stack directly, since roster.Push returns a reference and this popup closes
	// itself at once.
	roster.Stack().Push(game::GlobalUIInfo::NewCharacterPopup, {std::any(int32_t{11})});
	roster.world.Step();
	EXPECT_EQ(Offer(roster), nullptr);
	EXPECT_TRUE(log.Contains("roster: character id 11"));
	EXPECT_EQ(roster.Data().Diamond(), 10'000);
	// The pending id from a level is checked the same way before anything is pushed.
	roster.Data().prepareToUnlockCharacterAdsID = -7;
	NewSkinPopup::OfferPending();
	EXPECT_EQ(Offer(roster), nullptr);
	EXPECT_EQ(roster.Data().prepareToUnlockCharacterAdsID, -1);
}

} // namespace
