/*
 * Drives the slot machine and the pre-level booster choice through a running game world and checks
 * what each grants, when it closes and how a rewarded ad gates it. LevelWorld adds a
 * ZombieModeManager, and grants are read back as differences in its fields and in the game data. A
 * test that wants its own symbols takes the popup from Cached, overwrites its lists and then opens
 * it, since the reels are drawn on opening. Ad tests script the outcome first, then tap, then let
 * the ad run out before looking at the result.
 */
#include "game/rewards/BoosterItemPopup.h"
#include "game/rewards/BoosterItemSlotMachineSlotController.h"
#include "game/rewards/SlotMachineBoosterItemPopup.h"

#include "RewardTestWorld.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GameplayMenu.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/ItemBoosterSlotController.h"

namespace {

using game::BoosterItemRewardConfig;
using game::ItemIngameType;
using game::ItemResourceType;
using game::SlotMachineBoosterItemPopup;

// Sets up a reward world that also has a level running. The zmm pointer refers to a component
// owned by an object in the world, so it must not be used after the world is gone.
struct LevelWorld : test::RewardTestWorld {
	game::ZombieModeManager *zmm = nullptr;

	LevelWorld()
	{
		// The level controller opens the gameplay menu, which starts the first play by itself.
		Data().SetJoystickTut(true);
		zmm = &world.Create("ZombieModeManager").AddComponent<game::ZombieModeManager>();
		zmm->centralPosCharacter = &world.Create("Central").GetTransform();
		world.Step();
	}
	// The machine made and closed again, so that a test can give it its own symbols.
	SlotMachineBoosterItemPopup &Cached()
	{
		// The returned reference is used again after OpenMachine, so the tests depend on the
		// canvas manager showing this same instance on the next Push. If a new one were made, the
		// symbols given here would never reach the reels.
		auto *popup = dynamic_cast<SlotMachineBoosterItemPopup *>(
			game::CanvasManager::Instance().Push(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
		game::CanvasManager::Instance().PopAllLayer(game::eUILayer::Popup);
		world.Step();
		return *popup;
	}
	SlotMachineBoosterItemPopup &OpenMachine(bool afterBoss = true)
	{
		// Push already runs half a second, so the reels get 6.5 seconds of real time in all. It
		// has to be real time because the level is paused while the machine is open. The flag
		// picks the title: "BOSS DEFEATED" for true, "GET ONE BOOSTER" for false.
		auto &popup = Push<SlotMachineBoosterItemPopup>(game::GlobalUIInfo::SlotMachineBoosterItemPopup,
			{std::any(afterBoss)});
		world.RunRealSeconds(6.0);
		return popup;
	}
};

// Builds a symbol with a single amount. The amount is wrapped in a list because the configuration
// holds several values; the tests read it back with valueReward.front().
BoosterItemRewardConfig Entry(int32_t id, ItemResourceType kind, int64_t amount)
{
	return {id, kind, {amount}, true};
}

// One row of the grant table. The four numbers are expected changes, while slot3 is the expected
// final content. BigPowerUp, BigHpUp and ExtraIncome have no column: their rows are all zero, and
// the test checks them by kind instead.
struct GrantCase {
	ItemResourceType kind;
	int64_t amount;
	int64_t coins;      // collected in the level
	int64_t diamonds;
	int64_t heals;
	int64_t rockets;
	ItemIngameType slot3;
};

TEST(SlotMachineBoosterItemPopup, EachOutcomeGrantsExactlyItsBooster)
{
	const GrantCase cases[] = {
		{ItemResourceType::Coin, 40, 40, 0, 0, 0, ItemIngameType::None},
		{ItemResourceType::Diamond, 7, 0, 7, 0, 0, ItemIngameType::None},
		{ItemResourceType::Heal, 2, 0, 0, 2, 0, ItemIngameType::None},
		{ItemResourceType::RocketRain, 3, 0, 0, 0, 3, ItemIngameType::None},
		{ItemResourceType::Shockware, 1, 0, 0, 0, 0, ItemIngameType::Shockware},
		{ItemResourceType::BlackHole, 1, 0, 0, 0, 0, ItemIngameType::BlackHole},
		{ItemResourceType::FreezeArea, 1, 0, 0, 0, 0, ItemIngameType::FreezeArea},
		{ItemResourceType::Shield, 1, 0, 0, 0, 0, ItemIngameType::Shield},
		{ItemResourceType::BigPowerUp, 1, 0, 0, 0, 0, ItemIngameType::None},
		{ItemResourceType::BigHpUp, 1, 0, 0, 0, 0, ItemIngameType::None},
		{ItemResourceType::ExtraIncome, 1, 0, 0, 0, 0, ItemIngameType::None},
	};
	for(const GrantCase &c : cases)
	{
		// A new world for each case keeps a slot-3 item or a percentage bonus from one row out of
		// the next, where it would break the checks for None and for zero.
		LevelWorld w;
		game::GameData &d = w.Data();
		const int64_t coins = w.zmm->coinCollect, diamonds = d.Diamond(), playerCoins = d.Coin();
		const int64_t heals = d.AmountItemIngame(ItemIngameType::Heal);
		const int64_t rockets = d.AmountItemIngame(ItemIngameType::RocketRain);
		SlotMachineBoosterItemPopup::Grant(Entry(0, c.kind, c.amount));
		const int name = static_cast<int>(c.kind);
		EXPECT_EQ(w.zmm->coinCollect - coins, c.coins) << name;
		// Coins won here go to the level's own count. The player's balance has to stay as it was,
		// even for the Coin row.
		EXPECT_EQ(d.Coin(), playerCoins) << name;
		EXPECT_EQ(d.Diamond() - diamonds, c.diamonds) << name;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::Heal) - heals, c.heals) << name;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::RocketRain) - rockets, c.rockets) << name;
		EXPECT_EQ(w.zmm->itemCollectTypeSlot3, c.slot3) << name;
		// Both sides are booleans, so each of these three lines checks two things: the bonus is
		// set for its own kind and stays at zero for the other ten rows.
		EXPECT_EQ(w.zmm->percentIncreaseTotalDamageTeamate > 0.f, c.kind == ItemResourceType::BigPowerUp) << name;
		EXPECT_EQ(w.zmm->percentIncreaseHPTeamate > 0.f, c.kind == ItemResourceType::BigHpUp) << name;
		EXPECT_EQ(w.zmm->percentIncreaseCoinEndgame > 0.f, c.kind == ItemResourceType::ExtraIncome) << name;
	}
}

TEST(SlotMachineBoosterItemPopup, ReelsLandOnTheirAnswersOnRealTimeOverAPausedLevel)
{
	LevelWorld w;
	SlotMachineBoosterItemPopup &popup = w.OpenMachine();
	EXPECT_EQ(w.world.Engine().Time().TimeScale(), 0.f);
	ASSERT_TRUE(popup.AllReelsDone());
	EXPECT_EQ(popup.titleText->GetText(), "BOSS DEFEATED");
	// Reels 0 and 1 draw from the same normal list, yet must not offer the same symbol twice.
	// Equal answers are accepted further down, where no symbol may be drawn at all.
	EXPECT_NE(popup.answer[0], popup.answer[1]);
	for(size_t i = 0; i < SlotMachineBoosterItemPopup::kReels; ++i)
	{
		// The last row repeats entry 0.
		const auto *reel = popup.listBoosterItemSlotMachineSlot[i];
		// The modulo folds the repeated last row back to the first. With 8 symbols there are 9
		// rows, so a reel resting on row 8 gives 8 % 8 = 0, the same answer as row 0.
		EXPECT_EQ(reel->indexCurrentSlotScroll % (reel->RowCount() - 1), popup.answer[i]) << i;
	}
	EXPECT_TRUE(popup.getFreeButton1->Owner().ActiveInHierarchy());

	// A double tap on a free reel takes one booster.
	const BoosterItemRewardConfig taken = popup.currentNormalRewardConfig[static_cast<size_t>(popup.answer[1])];
	const int64_t heals = w.Data().AmountItemIngame(ItemIngameType::Heal);
	const int64_t rockets = w.Data().AmountItemIngame(ItemIngameType::RocketRain);
	const int64_t coins = w.zmm->coinCollect;
	popup.GetItem(1);
	popup.GetItem(1);
	// Taking one free reel uses up the other as well, so this tap must add nothing either.
	popup.GetItem(0);
	// The three changes are added together so that a second grant of another counted kind shows up
	// too. If 2 heals were taken and a later tap also gave 3 rockets, the sum would be 5 instead
	// of 2.
	const int64_t gained = (w.Data().AmountItemIngame(ItemIngameType::Heal) - heals) +
		(w.Data().AmountItemIngame(ItemIngameType::RocketRain) - rockets) + (w.zmm->coinCollect - coins);
	// The test does not fix which symbol reel 1 lands on. Kinds that change none of the three
	// counters cannot be compared this way, so the amount is checked just for these three.
	const bool counted = taken.itemResourceType == ItemResourceType::Heal ||
		taken.itemResourceType == ItemResourceType::RocketRain || taken.itemResourceType == ItemResourceType::Coin;
	if(counted)
	{
		EXPECT_EQ(gained, taken.valueReward.front());
	}
	EXPECT_TRUE(popup.HasTaken());
	w.world.RunRealSeconds(8.0);
	EXPECT_FALSE(w.Open(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
	// Closing the machine must also lift the pause, or the level would stay frozen behind it.
	EXPECT_EQ(w.world.Engine().Time().TimeScale(), 1.f);
}

TEST(SlotMachineBoosterItemPopup, BoostersThatWouldDoNothingAreLeftOffTheReels)
{
	LevelWorld w;
	// An occupied third slot rules out all four kinds that go into it, the Shield it already holds
	// included. Both this and the damage bonus are set before opening because the lists of
	// drawable ids are read right after it.
	w.zmm->CollectItemSlot3(ItemIngameType::Shield);
	w.zmm->SetPercentIncreaseTotalDamageTeamate();
	SlotMachineBoosterItemPopup &popup = w.OpenMachine();
	// The id lists hold positions in the current configuration, which is why each id is used as an
	// index to find its kind.
	for(int32_t id : popup.listIdRewardNormal)
	{
		const ItemResourceType kind = popup.currentNormalRewardConfig[static_cast<size_t>(id)].itemResourceType;
		EXPECT_TRUE(kind != ItemResourceType::Shockware && kind != ItemResourceType::BlackHole &&
			kind != ItemResourceType::FreezeArea && kind != ItemResourceType::Shield) << id;
	}
	for(int32_t id : popup.listIdRewardPremium)
		EXPECT_NE(popup.currentPremiumRewardConfig[static_cast<size_t>(id)].itemResourceType,
			ItemResourceType::BigPowerUp);
	// A coin symbol pays a quarter of the upgrade costs.
	EXPECT_EQ(popup.currentNormalRewardConfig[0].valueReward.front(),
		w.Data().TotalCoinUpgradeCharacterCurrent() / 4);
}

TEST(SlotMachineBoosterItemPopup, WithEveryNormalSymbolExcludedBothReelsGrantEntryZero)
{
	LevelWorld w;
	SlotMachineBoosterItemPopup &popup = w.Cached();
	popup.normalRewardConfig = {Entry(0, ItemResourceType::Coin, 10), Entry(1, ItemResourceType::Shield, 1)};
	for(BoosterItemRewardConfig &entry : popup.normalRewardConfig)
		entry.canAddToSlotMachine = false;
	w.OpenMachine(false);
	ASSERT_TRUE(popup.AllReelsDone());
	EXPECT_EQ(popup.titleText->GetText(), "GET ONE BOOSTER");
	EXPECT_EQ(popup.answer[0], 0);
	EXPECT_EQ(popup.answer[1], 0);
	// The expected amount is read from the current list and not from the 10 given above, because a
	// coin symbol's value follows the upgrade costs.
	const int64_t coins = w.zmm->coinCollect;
	popup.GetItem(0);
	EXPECT_EQ(w.zmm->coinCollect - coins, popup.currentNormalRewardConfig[0].valueReward.front());
}

TEST(SlotMachineBoosterItemPopup, ThePremiumReelNamesItsOwnSymbolAndNeedsAWatchedAd)
{
	LevelWorld w;
	SlotMachineBoosterItemPopup &popup = w.Cached();
	// Both lists hold one symbol at id 0: the normal a coin, the premium diamonds.
	popup.normalRewardConfig = {Entry(0, ItemResourceType::Coin, 10)};
	// Sharing id 0 makes a mix-up visible: looking up the premium answer in the normal list would
	// name and pay coins instead of 25 diamonds.
	popup.premiumRewardConfig = {Entry(0, ItemResourceType::Diamond, 25)};
	w.OpenMachine();
	ASSERT_TRUE(popup.AllReelsDone());
	EXPECT_EQ(popup.listBoosterItemSlotMachineSlot[2]->nameText->GetText(), "x25 Diamond");
	EXPECT_EQ(popup.listBoosterItemSlotMachineSlot[0]->nameText->GetText().find("Coin") != std::string::npos, true);

	const int64_t diamonds = w.Data().Diamond();
	// Both failures run on the same open popup, so each has to leave the reel untaken and its
	// button usable for the next attempt.
	for(engine::AdOutcome failed : {engine::AdOutcome::ClosedEarly, engine::AdOutcome::FailedToShow})
	{
		w.ScriptRewarded(failed);
		popup.GetItem(2);
		w.FinishAd();
		EXPECT_EQ(w.Data().Diamond(), diamonds);
		EXPECT_FALSE(popup.HasTaken());
		EXPECT_TRUE(popup.getAdsButton->Interactable());
	}
	w.ScriptRewarded(engine::AdOutcome::Completed);
	popup.GetItem(2);
	ASSERT_TRUE(popup.IsRequestPending());
	// The free reels wait while the ad runs.
	popup.GetItem(0);
	EXPECT_FALSE(popup.HasTaken());
	w.FinishAd();
	EXPECT_EQ(w.Data().Diamond() - diamonds, 25);
	EXPECT_TRUE(popup.isRewardAds);
	w.world.RunRealSeconds(2.0);
	// The ad reel closes at once, with no interstitial after it.
	EXPECT_FALSE(w.Open(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
}

TEST(BoosterItemPopup, PlayStartsTheLevelWhenTheBoosterChoiceCloses)
{
	LevelWorld w;
	auto *menu = dynamic_cast<game::GameplayMenu *>(game::CanvasManager::Instance().Push(game::GlobalUIInfo::GameplayMenu));
	ASSERT_NE(menu, nullptr);
	int starts = 0;
	// Counters and empty functions stand in for the real level start, so the test can see exactly
	// when the menu asks for it.
	menu->startPhase = [&] { ++starts; };
	menu->stopIdleZombies = [] {};
	w.world.RunRealSeconds(1.5);
	menu->Play();
	w.world.RunRealSeconds(0.5);
	ASSERT_TRUE(w.Open(game::GlobalUIInfo::BoosterItemPopup));
	// Play opens the booster choice first; the level start is held back until that popup has
	// closed.
	EXPECT_EQ(starts, 0);
	auto *booster = dynamic_cast<game::BoosterItemPopup *>(game::CanvasManager::Instance().FindOpen(game::GlobalUIInfo::BoosterItemPopup));
	ASSERT_NE(booster, nullptr);

	// A booster taken for an ad goes into the third slot; taking a second does nothing.
	w.ScriptRewarded(engine::AdOutcome::Completed);
	booster->GetItem(*booster->offers[2]);
	// Closing is refused while the ad is under way. Otherwise the level could start before the
	// reward arrives in slot 3.
	booster->CloseClick();
	EXPECT_TRUE(w.Open(game::GlobalUIInfo::BoosterItemPopup));
	w.FinishAd();
	EXPECT_EQ(w.zmm->itemCollectTypeSlot3, ItemIngameType::FreezeArea);
	w.world.RunRealSeconds(1.0);
	EXPECT_FALSE(w.Open(game::GlobalUIInfo::BoosterItemPopup));
	EXPECT_EQ(starts, 1);
	EXPECT_TRUE(game::GameplayMenu::isGamePlay);
}

TEST(BoosterItemPopup, AFailedAdTakesNothingAndPlayStillStarts)
{
	LevelWorld w;
	int closed = 0;
	auto &booster = w.Push<game::BoosterItemPopup>(game::GlobalUIInfo::BoosterItemPopup);
	booster.onClosed = [&] { ++closed; };
	w.ScriptRewarded(engine::AdOutcome::ClosedEarly);
	booster.GetItem(*booster.offers[0]);
	w.FinishAd();
	EXPECT_EQ(w.zmm->itemCollectTypeSlot3, ItemIngameType::None);
	EXPECT_TRUE(booster.offers[0]->getItemAdsButton->Interactable());
	// Two taps on close must run onClosed once. A second run would repeat whatever the owner of
	// the popup hangs on it.
	booster.CloseClick();
	booster.CloseClick();
	w.world.RunRealSeconds(1.0);
	EXPECT_EQ(closed, 1);
}

} // namespace
