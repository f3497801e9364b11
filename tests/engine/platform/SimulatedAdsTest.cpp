/*
 * Tests the simulated ad service, from loading an ad through showing it to the single answer each
 * show gets. Answers travel through the main-thread queue, so a test calls Show, drains the queue
 * and then compares the collected outcomes. Without a window the outcome comes from a script or
 * the options; in a window it depends on when the ad is closed against its countdown. Time moves
 * only through Update, so latency and countdowns are exact.
 */
#include "engine/platform/SimulatedAds.h"

#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

using engine::AdKind;
using engine::AdOutcome;

class SimulatedAdsTest : public ::testing::Test {
protected:
	engine::SimulatedAds &Make(engine::SimulatedAdsOptions options)
	{
		// Replaces any earlier service, so a test can go through several option sets with the same
		// queue and outcomes.
		ads.emplace(queue, options);
		return *ads;
	}

	// Shows and checks that nothing is answered inside the call.
	void Show(AdKind kind, const char *placement = "test")
	{
		const size_t before = outcomes.size();
		ads->Show(kind, placement, [this](AdOutcome outcome) { outcomes.push_back(outcome); });
		EXPECT_EQ(outcomes.size(), before) << "answered inside Show";
	}

	// Declared before the service so that it outlives it; an ad still up when the service is
	// destroyed must be answered.
	engine::MainThreadQueue queue;
	std::optional<engine::SimulatedAds> ads;
	std::vector<AdOutcome> outcomes;
};

struct ScriptCase {
	const char *name;
	AdOutcome scripted;
	// False for the two load failures: the ad never becomes ready, yet showing it still reports
	// the scripted reason.
	bool readyAfterLoad;
};

// GoogleTest finds this by its name and prints the case name in messages instead of raw bytes.
void PrintTo(const ScriptCase &c, std::ostream *os) { *os << c.name; }

class AdScript : public SimulatedAdsTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(AdScript, EachScriptedOutcomeIsAnsweredExactlyOnceAndTheAdIsUsedUp)
{
	const ScriptCase &c = GetParam();
	Make({});
	for(AdKind kind : {AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen})
	{
		SCOPED_TRACE(engine::AdKindName(kind));
		outcomes.clear();
		ads->Script(kind, {c.scripted});
		ads->Load(kind);
		EXPECT_EQ(ads->IsReady(kind), c.readyAfterLoad);
		Show(kind, "placement");
		EXPECT_FALSE(ads->IsReady(kind));
		queue.Drain();
		// The second drain would bring out a duplicate answer queued while the first one ran.
		queue.Drain();
		EXPECT_EQ(outcomes, std::vector<AdOutcome>{c.scripted});
		ASSERT_FALSE(ads->CallLog().empty());
		EXPECT_EQ(ads->CallLog().back().outcome, c.scripted);
		EXPECT_EQ(ads->CallLog().back().placement, "placement");
	}
	// One entry for each of the three kinds: shows are logged here, loads are not.
	EXPECT_EQ(ads->CallLog().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdScript, ::testing::Values(
	ScriptCase{"Completed", AdOutcome::Completed, true},
	ScriptCase{"ClosedEarly", AdOutcome::ClosedEarly, true},
	ScriptCase{"FailedToShow", AdOutcome::FailedToShow, true},
	ScriptCase{"FailedToLoad", AdOutcome::FailedToLoad, false},
	ScriptCase{"NoFill", AdOutcome::NoFill, false}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(SimulatedAdsTest, TheAdsSettingGivesTheHeadlessOutcome)
{
	struct Case {
		const char *setting;
		std::optional<AdOutcome> outcome;
	};
	// The last two cases give no outcome: matching is case-sensitive, and an empty setting is not
	// a default.
	for(const Case &c : {Case{"completed", AdOutcome::Completed}, Case{"closed", AdOutcome::ClosedEarly},
			Case{"failed", AdOutcome::FailedToLoad}, Case{"noshow", AdOutcome::FailedToShow}, Case{"Completed", {}},
			Case{"", {}}})
	{
		SCOPED_TRACE(c.setting);
		const std::optional<AdOutcome> parsed = engine::ParseAdOutcomeSetting(c.setting);
		EXPECT_EQ(parsed, c.outcome);
		if(!parsed)
			continue;
		outcomes.clear();
		// The options are, in order, whether there is a window, the outcome when nothing is
		// scripted, and the load latency in seconds.
		Make({false, *parsed, 0.f});
		ads->Load(AdKind::Rewarded);
		Show(AdKind::Rewarded);
		queue.Drain();
		EXPECT_EQ(outcomes, std::vector<AdOutcome>{*parsed});
	}
}

TEST_F(SimulatedAdsTest, ShowFailsWhenNotLoadedWhileAnotherShowsAndForBanners)
{
	Make({});
	Show(AdKind::Interstitial);                   // never loaded
	ads->Load(AdKind::Rewarded);
	ads->Load(AdKind::Interstitial);
	Show(AdKind::Rewarded);                       // shows until its answer is delivered
	Show(AdKind::Interstitial);                   // loaded, but the rewarded ad is up
	Show(AdKind::Banner);
	queue.Drain();
	// Answers arrive in the order of the calls: the unloaded interstitial, the rewarded ad, the
	// interstitial refused while that ad was up, then the banner, which cannot be shown this way.
	EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::FailedToShow, AdOutcome::Completed,
		AdOutcome::FailedToShow, AdOutcome::FailedToShow}));
	// The interstitial was not used by the refused call.
	EXPECT_TRUE(ads->IsReady(AdKind::Interstitial));
	Show(AdKind::Interstitial);
	queue.Drain();
	EXPECT_EQ(outcomes.back(), AdOutcome::Completed);
}

TEST_F(SimulatedAdsTest, InAWindowThePlayerClosingDecidesAgainstTheCountdown)
{
	Make({true, AdOutcome::Completed, 0.f});
	ads->Load(AdKind::Rewarded);
	Show(AdKind::Rewarded, "revive");
	ASSERT_TRUE(ads->Showing());
	EXPECT_EQ(ads->Showing()->placement, "revive");
	EXPECT_TRUE(ads->Showing()->canClose);
	ads->Update(2.f);
	// A rewarded ad counts down from 5 seconds, so 2 seconds leave 3.
	EXPECT_FLOAT_EQ(ads->Showing()->remainingSeconds, 3.f);
	ads->Load(AdKind::Interstitial);
	Show(AdKind::Interstitial);                   // one ad at a time
	queue.Drain();
	// The refused interstitial is answered already, while the rewarded ad has no answer until it
	// is closed.
	EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::FailedToShow});
	EXPECT_TRUE(ads->CloseShowing());
	EXPECT_FALSE(ads->Showing());
	queue.Drain();
	// Closed with 3 seconds left, so it counts as closed early even though the options say
	// Completed.
	EXPECT_EQ(outcomes.back(), AdOutcome::ClosedEarly);

	// An interstitial can only be closed once its countdown has run; then it completed.
	Show(AdKind::Interstitial);
	ads->Update(2.9f);
	// The interstitial runs for 3 seconds: at 2.9 the close is refused and the ad stays up, and
	// the next 0.1 allows it.
	EXPECT_FALSE(ads->CloseShowing());
	ads->Update(0.1f);
	EXPECT_TRUE(ads->Showing()->canClose);
	EXPECT_TRUE(ads->CloseShowing());
	queue.Drain();
	EXPECT_EQ(outcomes.back(), AdOutcome::Completed);

	ads->Load(AdKind::Rewarded);
	Show(AdKind::Rewarded);
	// The full 5 seconds have run, so the same close now earns Completed.
	ads->Update(5.f);
	EXPECT_TRUE(ads->CloseShowing());
	queue.Drain();
	EXPECT_EQ(outcomes.back(), AdOutcome::Completed);
	EXPECT_EQ(outcomes.size(), 4u);
}

TEST_F(SimulatedAdsTest, AnAdStillUpWhenTheServiceGoesIsAnsweredOnce)
{
	Make({true, AdOutcome::Completed, 0.f});
	ads->Load(AdKind::Rewarded);
	Show(AdKind::Rewarded);
	// Destroying the service must still answer its open ad, or the caller would wait for ever.
	ads.reset();
	queue.Drain();
	EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::ClosedEarly});
}

TEST_F(SimulatedAdsTest, LoadingTakesTheLatencyInRealTime)
{
	Make({false, AdOutcome::Completed, 1.5f});
	ads->Load(AdKind::Rewarded);
	EXPECT_TRUE(ads->IsLoading(AdKind::Rewarded));
	// Showing during the load fails but does not cancel it; the ad is ready once 1.0 + 0.5 reaches
	// the 1.5 second latency.
	Show(AdKind::Rewarded);
	ads->Update(1.f);
	EXPECT_FALSE(ads->IsReady(AdKind::Rewarded));
	ads->Update(0.5f);
	EXPECT_TRUE(ads->IsReady(AdKind::Rewarded));
	Show(AdKind::Rewarded);
	queue.Drain();
	EXPECT_EQ(outcomes, (std::vector<AdOutcome>{AdOutcome::FailedToShow, AdOutcome::Completed}));
	// The log's time is the sum of the Update steps, not the clock of the machine.
	EXPECT_DOUBLE_EQ(ads->CallLog().back().realTime, 1.5);
}

TEST_F(SimulatedAdsTest, TheBannerShowsWhileAskedForAndLoaded)
{
	Make({});
	ads->ShowBanner(engine::BannerPosition::Top, "home");
	// The request is remembered until a banner is loaded, so ShowBanner may come before Load.
	EXPECT_FALSE(ads->Banner());
	ads->Load(AdKind::Banner);
	ASSERT_TRUE(ads->Banner());
	EXPECT_EQ(ads->Banner()->position, engine::BannerPosition::Top);
	EXPECT_EQ(ads->Banner()->placement, "home");
	ads->HideBanner();
	EXPECT_FALSE(ads->Banner());
	// Hiding withdraws the request but keeps the loaded banner, unlike a shown ad, which is used
	// up.
	EXPECT_TRUE(ads->IsReady(AdKind::Banner));
}

} // namespace
