/*
 * Checks the seven-step reward calendar: when a step is due, what it grants, and how the doubled
 * claim depends on a rewarded ad. Progress lives in the game data as a zero-based step index and
 * the day of the last claim, and both outlast the popup. The tests move the fake clock with
 * SetNow, open the popup and claim, then compare the index and the balances. A claim moves the
 * index on by one, so a refused claim shows as an unchanged index.
 */
#include "game/rewards/PopDailyRewardManager.h"

#include "RewardTestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/ToastMgr.h"

namespace {

using game::ItemIngameType;
using game::PopDailyRewardManager;

struct DailyWorld : test::RewardTestWorld {
	PopDailyRewardManager &Open() { return Push<PopDailyRewardManager>(game::GlobalUIInfo::DailyRewardPopup); }
	// Opens the calendar, claims and lets the popup close.
	bool OpenAndClaim()
	{
		// The click handler is called directly after the half second that Push runs, well before
		// the claim button appears at three seconds. The further 2.5 seconds let the popup close,
		// so that a following Open starts afresh.
		PopDailyRewardManager &popup = Open();
		const int32_t before = Data().IndexOfDayDaily();
		popup.ClaimClick();
		world.RunRealSeconds(2.5);
		// False is a normal answer here and means that no step was claimed; tests expect it when
		// nothing is due.
		return Data().IndexOfDayDaily() == before + 1;
	}
	bool Due() { return PopDailyRewardManager::IsStepDue(Data(), world.Clock()); }
};

struct DayTurn {
	const char *name;
	const char *first;
	const char *second;
	bool secondClaims;
};

// The date counts, not the hours passed. From 00:00:00 to 23:59:59 on one day gives no second
// step, while one second across midnight does. Nineteen skipped days still give a single step, so
// the index ends at 2 and missed days are neither paid nor punished.
TEST(PopDailyRewardManager, OneStepPerCalendarDay)
{
	const DayTurn cases[] = {
		{"SameDayLater", "01-06-2026 00:00:00", "01-06-2026 23:59:59", false},
		{"JustBeforeAndAfterMidnight", "01-06-2026 23:59:59", "02-06-2026 00:00:00", true},
		{"TurnOfTheMonth", "31-01-2026 20:00:00", "01-02-2026 08:00:00", true},
		{"TurnOfTheYear", "31-12-2026 23:59:59", "01-01-2027 00:00:00", true},
		{"DaysSkipped", "01-06-2026 12:00:00", "20-06-2026 12:00:00", true},
	};
	for(const DayTurn &c : cases)
	{
		DailyWorld w;
		w.SetNow(c.first);
		ASSERT_TRUE(w.OpenAndClaim()) << c.name;
		EXPECT_FALSE(w.Due()) << c.name;
		w.SetNow(c.second);
		EXPECT_EQ(w.Due(), c.secondClaims) << c.name;
		EXPECT_EQ(w.OpenAndClaim(), c.secondClaims) << c.name;
		EXPECT_EQ(w.Data().IndexOfDayDaily(), c.secondClaims ? 2 : 1) << c.name;
		EXPECT_EQ(w.Data().Day(), c.secondClaims ? 2 : 1) << c.name;
	}
}

TEST(PopDailyRewardManager, AClockSetBackGivesNoStepTwiceOnTheDayOfTheClaim)
{
	DailyWorld w;
	w.SetNow("10-06-2026 09:00:00");
	ASSERT_TRUE(w.OpenAndClaim());
	w.SetNow("09-06-2026 09:00:00");
	// Nothing is claimed while the clock shows the 9th. Coming back to the 10th must find that
	// day's claim still recorded, although the time of day is now later.
	w.SetNow("10-06-2026 18:00:00");
	EXPECT_FALSE(w.Due());
	EXPECT_FALSE(w.OpenAndClaim());
	EXPECT_EQ(w.Data().IndexOfDayDaily(), 1);
}

TEST(PopDailyRewardManager, NothingIsOfferedWhenNoStepIsDue)
{
	DailyWorld w;
	ASSERT_TRUE(w.OpenAndClaim());
	PopDailyRewardManager &popup = w.Open();
	EXPECT_FALSE(popup.listBtn->ActiveInHierarchy());
	// Index 1 is the next step. It must not look claimable on the day step 0 was taken, and step 0
	// itself is marked as taken through blackObject.
	EXPECT_FALSE(popup.canGetObj[1]->ActiveSelf());
	EXPECT_TRUE(popup.blackObject[0]->ActiveSelf());
	EXPECT_EQ(popup.statusText->GetText(), "Come back tomorrow");
	popup.CloseClick();
	w.world.RunRealSeconds(2.5);

	// After the seventh step the calendar is finished for good.
	w.Data().SetIndexOfDayDaily(7);
	w.SetNow("05-06-2026 12:00:00");
	EXPECT_FALSE(w.Due());
	const int64_t diamonds = w.Data().Diamond();
	PopDailyRewardManager &done = w.Open();
	// Both ways of claiming are tried at index 7. Nine seconds is longer than the eight that
	// FinishAd allows, so a reward from an ad would have arrived before the checks.
	done.ClaimClick();
	done.ClaimX2Click();
	w.world.RunRealSeconds(9.0);
	EXPECT_EQ(w.Data().IndexOfDayDaily(), 7);
	EXPECT_EQ(w.Data().Diamond(), diamonds);
}

TEST(PopDailyRewardManager, TheClaimButtonComesAfterThreeSecondsOfRealTime)
{
	DailyWorld w;
	// Game time is stopped before the popup opens, so the delay can run out on real time alone.
	// The button is looked at after about 0.5 and 3.5 seconds, on either side of the limit.
	w.world.Engine().Time().SetTimeScale(0.f);
	PopDailyRewardManager &popup = w.Open();
	EXPECT_TRUE(popup.canGetObj[0]->ActiveSelf());
	EXPECT_TRUE(popup.claimX2Button->Owner().ActiveInHierarchy());
	EXPECT_FALSE(popup.claimButton->Owner().ActiveInHierarchy());
	w.world.RunRealSeconds(3.0);
	EXPECT_TRUE(popup.claimButton->Owner().ActiveInHierarchy());
}

// One call of GrantStep with its expected changes. The amounts are totals for the given m: index 5
// pays 6 * h with 1 and 12 * h with 2. A null toast means that the message is not checked.
struct StepCase {
	int32_t index;
	int32_t m;
	int64_t coins;
	int64_t diamonds;
	int64_t rockets;
	int64_t heals;
	const char *toast;
};

TEST(PopDailyRewardManager, EachStepGrantsItsReward)
{
	// The coin step is tied to an upgrade cost, so its value is read from a fresh game instead of
	// being written into the table.
	DailyWorld probe;
	const int64_t h = probe.Data().HighestCoinUpgradeCharacterCurrent();
	const StepCase cases[] = {
		{0, 1, 350, 0, 0, 0, nullptr},
		{1, 1, 0, 0, 3, 0, "You got 3 Rockets"},
		{2, 2, 0, 20, 0, 0, nullptr},
		{3, 1, 0, 0, 0, 4, "You got 4 Heals"},
		{4, 2, 0, 0, 10, 0, "You got 10 Rockets"},
		{5, 1, 6 * h, 0, 0, 0, nullptr},
		{5, 2, 12 * h, 0, 0, 0, nullptr},
	};
	for(const StepCase &c : cases)
	{
		DailyWorld w;
		game::GameData &d = w.Data();
		d.SetIndexOfDayDaily(c.index);
		const int64_t coins = d.Coin(), diamonds = d.Diamond();
		const int64_t rockets = d.AmountItemIngame(ItemIngameType::RocketRain);
		const int64_t heals = d.AmountItemIngame(ItemIngameType::Heal);
		PopDailyRewardManager::GrantStep(c.index, c.m, w.world.Clock());
		EXPECT_EQ(d.Coin() - coins, c.coins) << c.index;
		EXPECT_EQ(d.Diamond() - diamonds, c.diamonds) << c.index;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::RocketRain) - rockets, c.rockets) << c.index;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::Heal) - heals, c.heals) << c.index;
		if(c.toast)
		{
			EXPECT_EQ(game::ToastMgr::Instance().Message(), c.toast) << c.index;
		}
		// The index moves by one for m = 2 as well: a doubled claim doubles the amounts, not the
		// steps.
		EXPECT_EQ(d.IndexOfDayDaily(), c.index + 1);
		EXPECT_EQ(d.DayClamReward(), w.world.Clock().LocalNow().dayOfYear);
	}
}

// One state of ownership before the last step. The field worn is the skin character 0 should wear
// afterwards: 3 when the step unlocks it, 0 when it was owned before and is left unselected.
struct SeventhCase {
	const char *name;
	bool ownsPistol;
	bool ownsSkin;
	int64_t diamonds;
	int32_t worn;
	const char *toast;
};

TEST(PopDailyRewardManager, TheSeventhStepOwnsItsSkinAndGrantsWhatItShows)
{
	const SeventhCase cases[] = {
		{"SkinNew", true, false, 20, 3, "Get Some Item"},
		{"SkinOwned", true, true, 15, 0, "Get Some Item"},
		{"PistolNotOwned", false, false, 15, 3, "Unlock New Skin And Get Some Item"},
	};
	for(const SeventhCase &c : cases)
	{
		DailyWorld w;
		game::GameData &d = w.Data();
		auto &data = d.Data;
		if(!c.ownsPistol)
		{
			// Emptying both lists takes character 0 away, so the step has to unlock the character
			// as well as skin 3. That is what the later IsCharacterUnlocked check proves.
			data.listCharacterData.clear();
			data.ListCharacterAvailableID.clear();
			d.RegisterSaveData();
		}
		if(c.ownsSkin)
			d.UnlockSkinByIdCharacterNotSelected(0, 3);
		// The index is zero-based, so 6 is the seventh step and claiming it leaves 7, the finished
		// state.
		d.SetIndexOfDayDaily(6);
		PopDailyRewardManager &popup = w.Open();
		// The labels are read before the claim and the balances after it, against the same
		// expected numbers, so the popup cannot promise 20 diamonds and pay 15.
		EXPECT_EQ(popup.giftTxtDiamondDay7->GetText(), "+" + std::to_string(c.diamonds)) << c.name;
		EXPECT_EQ(popup.giftTxtShockwareDay7->GetText(), "+5") << c.name;
		const int64_t diamonds = d.Diamond();
		const int64_t rockets = d.AmountItemIngame(ItemIngameType::RocketRain);
		const int64_t heals = d.AmountItemIngame(ItemIngameType::Heal);
		w.world.RunRealSeconds(3.0);
		popup.ClaimClick();
		EXPECT_EQ(game::ToastMgr::Instance().Message(), c.toast) << c.name;
		EXPECT_EQ(d.Diamond() - diamonds, c.diamonds) << c.name;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::RocketRain) - rockets, 5) << c.name;
		EXPECT_EQ(d.AmountItemIngame(ItemIngameType::Heal) - heals, 5) << c.name;
		EXPECT_TRUE(d.IsCharacterUnlocked(0)) << c.name;
		EXPECT_TRUE(d.CheckSkinUnlockByCharId(0, 3)) << c.name;
		EXPECT_EQ(d.GetSkinByIdCharacter(0), c.worn) << c.name;
		EXPECT_EQ(d.IndexOfDayDaily(), 7) << c.name;
	}
}

// The rocket count doubles as a flag: 6 is twice the single 3 and means that the claim went
// through, while 0 means that nothing may change.
struct AdCase {
	const char *name;
	engine::AdOutcome outcome;
	int64_t rockets;
};

TEST(PopDailyRewardManager, TheDoubledClaimGrantsOnlyForAWatchedAdAndOnlyOnce)
{
	const AdCase cases[] = {
		{"Watched", engine::AdOutcome::Completed, 6},
		{"ClosedEarly", engine::AdOutcome::ClosedEarly, 0},
		{"FailedToLoad", engine::AdOutcome::FailedToLoad, 0},
		{"FailedToShow", engine::AdOutcome::FailedToShow, 0},
	};
	for(const AdCase &c : cases)
	{
		DailyWorld w;
		w.Data().SetIndexOfDayDaily(1);
		PopDailyRewardManager &popup = w.Open();
		w.ScriptRewarded(c.outcome);
		const int64_t rockets = w.Data().AmountItemIngame(ItemIngameType::RocketRain);
		popup.ClaimX2Click();
		// Taps while the ad is under way (the claim button has shown by now) take nothing.
		// An ad that cannot load answers at once, before any tap.
		if(popup.IsRequestPending())
		{
			popup.ClaimClick();
			popup.ClaimX2Click();
			EXPECT_EQ(w.Data().IndexOfDayDaily(), 1) << c.name;
		}
		w.FinishAd();
		EXPECT_EQ(w.Data().AmountItemIngame(ItemIngameType::RocketRain) - rockets, c.rockets) << c.name;
		EXPECT_EQ(w.Data().IndexOfDayDaily(), c.rockets ? 2 : 1) << c.name;
		EXPECT_FALSE(popup.IsRequestPending()) << c.name;
		if(c.rockets)
			continue;
		// A failed ad leaves the single claim usable.
		EXPECT_TRUE(popup.claimButton->Interactable()) << c.name;
		// The step must still be claimable after the failure, and for the single amount: 3
		// rockets, not the 6 of the doubled claim.
		popup.ClaimClick();
		EXPECT_EQ(w.Data().AmountItemIngame(ItemIngameType::RocketRain) - rockets, 3) << c.name;
	}
}

TEST(PopDailyRewardManager, AnAdThatAnswersAfterTheDayTurnedGrantsNothing)
{
	DailyWorld w;
	w.SetNow("01-06-2026 23:59:58");
	ASSERT_TRUE(w.OpenAndClaim());
	w.SetNow("02-06-2026 23:59:58");
	PopDailyRewardManager &popup = w.Open();
	w.ScriptRewarded(engine::AdOutcome::Completed);
	popup.ClaimX2Click();
	// The step of the 2nd is claimed elsewhere while the ad runs.
	w.Data().SetDayClamReward(w.world.Clock().LocalNow().dayOfYear);
	// Whether the step is due has to be asked again when the ad answers, not just when it was
	// started. The index stays at the 1 left by the first day's claim.
	w.FinishAd();
	EXPECT_EQ(w.Data().IndexOfDayDaily(), 1);
}

} // namespace
