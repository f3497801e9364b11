/*
 * Plays the reward wheel popup in a simulated world with a settable clock and scripted ad
 * outcomes. The tests write the wheel's segments into the remote config before opening the popup,
 * then spin, let real time run, and compare the popup's state with the saved data. Two saved
 * values link one opening to the next: the time of the last free spin, which decides how long the
 * next one must wait, and the pending reward, which holds a win until it is claimed.
 */
#include "game/rewards/SpinPopup.h"

#include "RewardTestWorld.h"

#include "engine/ui/Button.h"
#include "engine/ui/PickerWheel.h"
#include "game/data/FirebaseRemote.h"
#include "game/data/StoredTime.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/ToastMgr.h"

#include <map>

namespace {

using game::ItemIngameType;
using game::ItemResourceType;
using game::SpinPopup;

struct SpinWorld : test::RewardTestWorld {
	SpinPopup &Open() { return Push<SpinPopup>(game::GlobalUIInfo::SpinPopup); }
	// The three lists run in parallel: entry i of each describes segment i. The default period of
	// 8 hours is the one the countdown cases below are worked out from.
	void SetSegments(std::vector<int32_t> kinds, std::vector<int32_t> values, std::vector<float> weights, int hours = 8)
	{
		game::remote::SpinConfig &config = game::FirebaseRemote::Instance().spinConfig;
		config.ListTypeSpin = std::move(kinds);
		config.ListValueSpin = std::move(values);
		config.ListPercentageSpin = std::move(weights);
		config.TimeResetSpin = hours;
	}
	// Spins for free and lets the wheel stop.
	void SpinFree(SpinPopup &popup)
	{
		// False asks for the free spin, true for the one paid with an ad. Five real seconds are
		// enough for the wheel to stop and the claim panel to open.
		popup.SpinButtonClick(false);
		world.RunRealSeconds(5.0);
	}
	std::string Toast() const { return game::ToastMgr::Instance().Message(); }
};

// A null button counts as not shown.
bool Shown(engine::Button *button) { return button && button->Owner().ActiveInHierarchy(); }

TEST(SpinPopup, FirstOpeningSpinsFreeThenWaitsTheWholePeriod)
{
	SpinWorld w;
	w.SetSegments({7}, {3}, {1.f});
	SpinPopup &popup = w.Open();
	EXPECT_TRUE(popup.isFreeSpin);
	EXPECT_EQ(popup.wheel->NotifText(), "Ready");
	EXPECT_TRUE(Shown(popup.spinButton));
	EXPECT_FALSE(Shown(popup.spinAdsButton));

	w.SpinFree(popup);
	EXPECT_EQ(w.Data().TimeSpin(), "01-06-2026 12:00:00");
	EXPECT_FALSE(popup.isFreeSpin);
	EXPECT_TRUE(Shown(popup.spinAdsButton));
	EXPECT_TRUE(popup.IsClaimOpen());
	// The win is saved when the wheel stops, before any claim, so closing the popup does not lose
	// it.
	EXPECT_EQ(w.Data().PendingSpinType(), ItemResourceType::Shield);
	// The countdown has run while the wheel turned.
	EXPECT_EQ(popup.wheel->NotifText().substr(0, 14), "Free spin in 0");
	// Hours are padded to two digits, which is why the text above can be compared up to a leading
	// 0 whether it reads 08:00:00 or a few seconds less.
	EXPECT_EQ(SpinPopup::FormatCountdown(8 * 3600), "08:00:00");

	// A second free spin is refused while the period runs.
	popup.GetItRewardButtonClick();
	// The reward was claimed and the panel given a second to close, so that the running period is
	// what refuses the next spin.
	w.world.RunRealSeconds(1.0);
	popup.SpinButtonClick(false);
	EXPECT_FALSE(popup.wheel->IsSpinning());
}

// The stored field is the time of the last free spin, and now is the clock at the moment of
// opening.
struct ReopenCase {
	const char *name;
	const char *stored;
	const char *now;
	bool free;
};

TEST(SpinPopup, ReopeningReadsTheWaitFromTheStoredTime)
{
	// With 8 hours to wait, a spin at 04:00:00 is due at 12:00:00, and at 11:59:59 the last second
	// is already waived. A spin at 04:00:02 leaves two seconds at 12:00:00 and still waits. Times
	// are stored day first on a 24-hour clock; text in another form counts as no wait at all.
	const ReopenCase cases[] = {
		{"OneSecondLeft", "01-06-2026 04:00:00", "01-06-2026 11:59:59", true},
		{"TwoSecondsLeft", "01-06-2026 04:00:02", "01-06-2026 12:00:00", false},
		{"NextDay", "31-05-2026 23:00:00", "01-06-2026 12:00:00", true},
		{"ClockSetBack", "02-06-2026 12:00:00", "01-06-2026 12:00:00", false},
		{"Unreadable", "5/31/2026 11:00 PM", "01-06-2026 12:00:00", true},
	};
	for(const ReopenCase &c : cases)
	{
		SpinWorld w;
		w.SetSegments({1, 7}, {0, 1}, {1.f, 1.f});
		// Both times must be in place before the popup opens, because the wait is worked out on
		// opening.
		w.Data().SetTimeSpin(c.stored);
		w.SetNow(c.now);
		SpinPopup &popup = w.Open();
		EXPECT_EQ(popup.isFreeSpin, c.free) << c.name;
		// A clock set back never shows more than the period.
		EXPECT_LE(popup.timeRemaining, 8.f * 3600.f) << c.name;
	}
}

TEST(SpinPopup, TheCountdownEndsInAFreeSpinOnRealTimeWhileTheGameIsPaused)
{
	SpinWorld w;
	// One hour after 11:00:03 is 12:00:03, three seconds past the world's starting clock of
	// 12:00:00, so 3.5 real seconds carry the countdown over its end. At time scale 0 a countdown
	// on game time would never move.
	w.SetSegments({7}, {1}, {1.f}, 1);
	w.Data().SetTimeSpin("01-06-2026 11:00:03");
	w.world.Engine().Time().SetTimeScale(0.f);
	SpinPopup &popup = w.Open();
	ASSERT_FALSE(popup.isFreeSpin);
	w.world.RunRealSeconds(3.5);
	EXPECT_TRUE(popup.isFreeSpin);
	EXPECT_EQ(popup.wheel->NotifText(), "Ready");
}

TEST(SpinPopup, CoinSegmentsScaleWithTheAverageUpgradeCost)
{
	SpinWorld w;
	// The 999s must not show up in the result: coin segments ignore their configured value and
	// take 1, 2, 4 and 0 times the average upgrade cost, while the kind 7 segment keeps its 3.
	w.SetSegments({1, 7, 1, 1, 1}, {999, 3, 999, 999, 999}, {1, 1, 1, 1, 1});
	SpinPopup &popup = w.Open();
	const int64_t a = w.Data().AverageCoinUpgradeCharacter();
	// An average of 0 would make the multiples below equal and prove nothing.
	ASSERT_GT(a, 0);
	const auto &items = popup.itemSpinDataInfo.listItemSpin;
	ASSERT_EQ(items.size(), 5u);
	EXPECT_EQ(items[0].rewardValue, a);
	EXPECT_EQ(items[1].rewardValue, 3);
	EXPECT_EQ(items[2].rewardValue, 2 * a);
	EXPECT_EQ(items[3].rewardValue, 4 * a);
	EXPECT_EQ(items[4].rewardValue, 0);
}

TEST(SpinPopup, SegmentsAreWonInProportionToTheirWeights)
{
	SpinWorld w;
	// The weights add up to 100, so they read as percentages: 2000 spins should give about 500,
	// 200, 300, 0 and 1000 wins.
	const std::vector<float> weights{25, 10, 15, 0, 50};
	w.SetSegments({1, 2, 3, 7, 8}, {1, 1, 1, 1, 1}, weights);
	SpinPopup &popup = w.Open();
	// The wheel is spun directly, past the popup's waiting period and claim panel, and so briefly
	// that two frames finish a turn.
	popup.wheel->SetSpinDuration(0.01f);
	constexpr int kSpins = 2000;
	std::map<int, int> won;
	for(int i = 0; i < kSpins; ++i)
	{
		// The callback writes to this local by reference, so it has to fire within the same pass;
		// -1 left in place means it did not.
		int landed = -1;
		ASSERT_TRUE(popup.wheel->Spin({}, [&](int index) { landed = index; }));
		w.world.Step(2);
		ASSERT_GE(landed, 0);
		++won[landed];
	}
	EXPECT_EQ(won[3], 0);
	for(int i = 0; i < 5; ++i)
	{
		// The margin is 15 percent plus 5, for example 200 plus or minus 35 for the weight of 10.
		// The zero weight is held to exactly 0 above.
		const double expected = kSpins * weights[static_cast<size_t>(i)] / 100.0;
		EXPECT_NEAR(won[i], expected, 0.15 * expected + 5) << "segment " << i;
	}
}

struct DoubleCase {
	const char *name;
	engine::AdOutcome outcome;
	// Shields gained by the double claim alone, before any single claim is tried.
	int64_t shields;
	bool panelStaysOpen;
};

TEST(SpinPopup, TheDoubleClaimGrantsTwiceOnlyWhenTheAdWasWatched)
{
	// The segment is worth 3, so a watched ad pays 6. The other outcomes pay nothing and leave the
	// panel open.
	const DoubleCase cases[] = {
		{"Watched", engine::AdOutcome::Completed, 6, false},
		{"ClosedEarly", engine::AdOutcome::ClosedEarly, 0, true},
		{"FailedToLoad", engine::AdOutcome::FailedToLoad, 0, true},
		{"FailedToShow", engine::AdOutcome::FailedToShow, 0, true},
	};
	for(const DoubleCase &c : cases)
	{
		SpinWorld w;
		w.SetSegments({7}, {3}, {1.f});
		SpinPopup &popup = w.Open();
		const int64_t before = w.Data().AmountItemIngame(ItemIngameType::Shield);
		w.SpinFree(popup);
		w.ScriptRewarded(c.outcome);
		popup.GetX2RewardButtonClick();
		w.FinishAd();
		EXPECT_EQ(w.Data().AmountItemIngame(ItemIngameType::Shield) - before, c.shields) << c.name;
		EXPECT_EQ(popup.IsClaimOpen(), c.panelStaysOpen) << c.name;
		EXPECT_FALSE(popup.IsRequestPending()) << c.name;
		// The ad service's own "Success Reward" follows the claim's toast at once.
		if(c.shields)
		{
			EXPECT_EQ(SpinPopup::ClaimToast(ItemResourceType::Shield, 6, true), "You got 6 Shield items");
		}
		if(!c.panelStaysOpen)
			continue;
		// The single claim stays available.
		popup.GetItRewardButtonClick();
		// Exactly 3 also shows that the failed double claim added nothing of its own.
		EXPECT_EQ(w.Data().AmountItemIngame(ItemIngameType::Shield) - before, 3) << c.name;
		EXPECT_EQ(w.Toast(), "You got 3 Shield items") << c.name;
	}
}

TEST(SpinPopup, AClaimTappedWhileTheDoubleAdRunsIsIgnoredAndTheLateAnswerGrantsOnce)
{
	SpinWorld w;
	w.SetSegments({2}, {5}, {1.f});
	SpinPopup &popup = w.Open();
	const int64_t before = w.Data().Diamond();
	w.SpinFree(popup);
	w.ScriptRewarded(engine::AdOutcome::Completed);
	popup.GetX2RewardButtonClick();
	ASSERT_TRUE(popup.IsRequestPending());
	EXPECT_FALSE(popup.noThanksButton->Interactable());
	// The handlers are called directly, which passes by the disabled button, so they must refuse
	// on their own while the ad runs. One double claim of 5 gives 10; an extra single claim would
	// make it 15.
	popup.GetItRewardButtonClick();
	popup.GetX2RewardButtonClick();
	w.FinishAd();
	EXPECT_EQ(w.Data().Diamond() - before, 10);
	EXPECT_FALSE(popup.IsClaimOpen());
	EXPECT_EQ(w.Data().PendingSpinType(), ItemResourceType::None);
}

TEST(SpinPopup, AWonSegmentLeftInThePanelWaitsForTheNextOpening)
{
	SpinWorld w;
	w.SetSegments({8}, {2}, {1.f});
	SpinPopup &popup = w.Open();
	w.SpinFree(popup);
	ASSERT_EQ(w.Data().PendingSpinType(), ItemResourceType::RocketRain);
	// The app goes away with the panel open: the screen is torn down unclaimed.
	game::CanvasManager::Instance().ClearAllUI();
	w.world.Step();
	// The first reference ends with the torn-down screen. What the new popup shows comes from the
	// saved pending reward, without a spin.
	SpinPopup &again = w.Open();
	ASSERT_TRUE(again.IsClaimOpen());
	// Half a second lets the panel's opening animation reach its full scale of 1.
	w.world.RunRealSeconds(0.5);
	EXPECT_EQ(again.listBtnRewardPanelChild->GetTransform().LocalScale().x, 1.f);
	EXPECT_EQ(again.itemReward.itemType, ItemResourceType::RocketRain);
	const int64_t before = w.Data().AmountItemIngame(ItemIngameType::RocketRain);
	again.GetItRewardButtonClick();
	// The first claim uses up the pending reward, so the second adds nothing: 2 rockets, not 4.
	again.GetItRewardButtonClick();
	EXPECT_EQ(w.Data().AmountItemIngame(ItemIngameType::RocketRain) - before, 2);
	EXPECT_EQ(w.Toast(), "You got 2 Rocket items");
}

TEST(SpinPopup, ADamagedWaitingRewardIsDroppedAndTheWheelStaysUsable)
{
	SpinWorld w;
	w.SetSegments({7}, {1}, {1.f});
	// Written straight into the save, since no spin would store a type like 99. The popup must
	// open as if nothing were pending.
	w.Data().Data.pendingSpinType = 99;
	w.Data().Data.pendingSpinValue = 5;
	SpinPopup &popup = w.Open();
	EXPECT_FALSE(popup.IsClaimOpen());
	EXPECT_TRUE(popup.isFreeSpin);
	w.SpinFree(popup);
	EXPECT_TRUE(popup.IsClaimOpen());
	EXPECT_EQ(w.Data().PendingSpinType(), ItemResourceType::Shield);
}

TEST(SpinPopup, AFailedAdSpinSpendsNothingAndLeavesThePopupIdle)
{
	SpinWorld w;
	w.SetSegments({7}, {1}, {1.f});
	// One hour of the eight has passed, so the ad spin is the one on offer.
	w.Data().SetTimeSpin("01-06-2026 11:00:00");
	SpinPopup &popup = w.Open();
	ASSERT_FALSE(popup.isFreeSpin);
	w.ScriptRewarded(engine::AdOutcome::ClosedEarly);
	popup.SpinButtonClick(true);
	w.FinishAd();
	EXPECT_FALSE(popup.wheel->IsSpinning());
	EXPECT_FALSE(popup.IsClaimOpen());
	// The panel that blocks taps during a spin must be gone, or the popup could not be used after
	// the failed ad.
	EXPECT_FALSE(popup.lockClickSpiningPanel->ActiveSelf());
	EXPECT_EQ(w.Data().TimeSpin(), "01-06-2026 11:00:00");

	w.ScriptRewarded(engine::AdOutcome::Completed);
	popup.SpinButtonClick(true);
	w.FinishAd();
	// FinishAd runs long enough for the wheel to stop as well.
	EXPECT_TRUE(popup.IsClaimOpen());
}

} // namespace
