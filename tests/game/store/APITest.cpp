/*
 * Drives the ad, review, day-count and remote-settings behaviour of API on a headless engine with
 * simulated platform services. A fixture test scripts what a service will answer, steps frames so
 * that the answer arrives, and then checks the callback, the toast, the overlay or the stored
 * preferences. An ad's outcome is taken when the ad loads, so it is scripted before the frame that
 * starts the load. Callback answers are collected in vectors, which makes a missing or repeated
 * answer fail as surely as a wrong one. The log switch and the banner flag belong to the process
 * and not to one fixture, so they can carry over between tests.
 */
#include "game/store/API.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameData.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/ToastMgr.h"
#include "game/store/MaxManager.h"
#include "game/store/TrackingManager.h"

#include "support/DataTestEngine.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/RemoteConfigClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::AdKind;
using engine::AdOutcome;
using game::API;

// Keeps the authored settings apart from two timings. The pacing test measures its waits against
// the 30 seconds, and half a second of loading fits inside the 2 second waits used below.
game::remote::ApiInfor TestSettings()
{
	game::remote::ApiInfor settings = API::AuthoredSettings();
	settings.InterstitialInterval = 30;
	settings.TimeLoading = 0.5f;
	return settings;
}

// The app services on a headless engine with the progress store, analytics, the toast
// and the loading overlay, as the persistent root holds them.
class APITest : public ::testing::Test {
protected:
	// No frame is run here on purpose: a test can still script the first ad outcome before its own
	// first step starts the loading. API is added last, when the services it works with exist.
	void SetUp() override
	{
		engine::GameObject &root = run.Engine().GetScene().CreateObject("Services");
		data = &root.AddComponent<game::GameData>(test::DataTestEngine::ShippedCatalog());
		game::TrackingConfig config;
		config.analytics = true;
		root.AddComponent<game::TrackingManager>(config);
		toast = &game::ToastMgr::Create(root);
		panel = &game::LoadingPanel::Create(root);
		api = &root.AddComponent<API>(TestSettings());
		api->SetLoadingPanel(*panel);
	}

	engine::SimulatedAds &Ads() { return run.Platform().Ads(); }
	engine::PreferenceStore &Prefs() { return run.Platform().Preferences(); }

	// Frames of 20 ms covering the given seconds of real time.
	void StepSeconds(float seconds)
	{
		// 20 ms a frame is 50 frames a second, so 2 seconds are 100 steps. The cast drops any part
		// of a frame.
		run.Step(static_cast<int>(seconds * 50.f));
	}

	// Counts only events that carry exactly one parameter whose key is the day label, such as
	// "d3". An event with a further parameter is not counted, so these checks also hold the event
	// to its shape.
	int CohortEvents(const std::string &param)
	{
		int count = 0;
		for(const auto &record : run.Analytics().Records())
			if(record.name == "cohort_day" && record.params.size() == 1 && record.params[0].key == param)
				++count;
		return count;
	}

	// The engine's scene owns the components. The pointers below only borrow them and are dead
	// once their object is destroyed, as the debug switch tests do with the one behind api.
	test::DataTestEngine run;
	game::GameData *data = nullptr;
	game::ToastMgr *toast = nullptr;
	game::LoadingPanel *panel = nullptr;
	API *api = nullptr;
};

// One rewarded ad: what the network does, what the callback must receive, and the toast left
// showing. An ad that was ready but not completed reads "Reward Failed", while one that never
// loaded gives the unavailable text.
struct RewardCase {
	AdOutcome outcome;
	bool granted;
	const char *toast;
};

TEST_F(APITest, EveryRewardedOutcomeAnswersOnceAndGrantsOnlyOnCompletion)
{
	const std::vector<RewardCase> cases{
		{AdOutcome::Completed, true, "Success Reward"},
		{AdOutcome::ClosedEarly, false, "Reward Failed"},
		{AdOutcome::FailedToShow, false, "Reward Failed"},
		{AdOutcome::FailedToLoad, false, API::kUnavailable},
		{AdOutcome::NoFill, false, API::kUnavailable},
	};
	// The first load starts with the step below, so its outcome has to be scripted before that.
	Ads().Script(AdKind::Rewarded, {cases[0].outcome});
	run.Step();
	for(size_t i = 0; i < cases.size(); ++i) {
		SCOPED_TRACE(engine::AdOutcomeName(cases[i].outcome));
		// Asked from a paused game: the overlay and the ad still come and go.
		run.Engine().Time().SetTimeScale(0.f);
		// The next load (after this ad closes, or at once when none is ready) takes the next case.
		if(i + 1 < cases.size())
			Ads().Script(AdKind::Rewarded, {cases[i + 1].outcome});
		std::vector<bool> answers;
		// The request is accepted even in the rows where no ad could be loaded. There the failure
		// arrives through the callback, so the return value alone says nothing about the reward.
		EXPECT_TRUE(api->ShowReward([&](bool ok) { answers.push_back(ok); }, game::RewardPlaceID::Revive));
		StepSeconds(2.f);
		// Stops here unless there is exactly one answer, because the next line reads the first
		// element.
		ASSERT_EQ(answers.size(), 1u);
		EXPECT_EQ(answers[0], cases[i].granted);
		EXPECT_EQ(toast->Message(), cases[i].toast);
		EXPECT_FALSE(panel->IsShown());
		EXPECT_FALSE(api->IsRewardPending());
		// Gives the next scripted load time to settle before the loop asks again.
		StepSeconds(1.f);
	}
}

TEST_F(APITest, ASecondRewardedRequestWhileOneIsOpenIsRefusedAndBothAreAnsweredOnce)
{
	run.Step();
	std::vector<bool> first;
	std::vector<bool> second;
	EXPECT_TRUE(api->ShowReward([&](bool ok) { first.push_back(ok); }, game::RewardPlaceID::GetCoinAds));
	// No frame runs between the two requests, so the first is still open. The refused one gets its
	// false inside the call, and the first must stay unanswered until its own ad ends.
	EXPECT_FALSE(api->ShowReward([&](bool ok) { second.push_back(ok); }, game::RewardPlaceID::SpinAds));
	EXPECT_EQ(second, std::vector<bool>{false});
	EXPECT_TRUE(first.empty());
	StepSeconds(2.f);
	EXPECT_EQ(first, std::vector<bool>{true});
	// Checked again after the first ad has finished: its closing must not answer the refused
	// caller a second time.
	EXPECT_EQ(second, std::vector<bool>{false});
	// The slot is free again.
	std::vector<bool> third;
	EXPECT_TRUE(api->ShowReward([&](bool ok) { third.push_back(ok); }, game::RewardPlaceID::SpinAds));
	StepSeconds(2.f);
	EXPECT_EQ(third, std::vector<bool>{true});
}

// The developer switch (off unless set on purpose, and without effect in a release
// build) simulates rewarded ads: one is always ready and is granted at once, without the
// network's ad; off, the same request goes through the network's ad and its outcome.
TEST_F(APITest, TheDevelopmentSwitchSimulatesRewardedAdsAndOffTheNetworkDecides)
{
	EXPECT_FALSE(api->DisableAdsFake) << "off by default";
	Ads().Script(AdKind::Rewarded, {AdOutcome::ClosedEarly});
	run.Step();
	std::vector<bool> answers;
	api->ShowReward([&](bool ok) { answers.push_back(ok); }, game::RewardPlaceID::GetCoinAds);
	StepSeconds(2.f);
	EXPECT_EQ(answers, std::vector<bool>{false}) << "closed early: nothing granted";

	// A release build has no development environment: the switch does nothing there.
	if(!engine::PlatformInfo::IsDevelopment())
		GTEST_SKIP() << "a release build ignores the switch";
	api->DisableAdsFake = true;
	answers.clear();
	// The log may already hold the calls of the ad closed early above, so its size is compared and
	// not expected to be zero.
	const size_t callsBefore = Ads().CallLog().size();
	EXPECT_TRUE(api->IsRewardLoaded());
	// No frame is stepped before the checks, so the grant has to come from within the call.
	api->ShowReward([&](bool ok) { answers.push_back(ok); }, game::RewardPlaceID::GetCoinAds);
	EXPECT_EQ(answers, std::vector<bool>{true}) << "granted at once";
	EXPECT_EQ(Ads().CallLog().size(), callsBefore) << "the network was not asked";
}

TEST_F(APITest, InterstitialsArePacedAndClosingOneRestoresTheTimeScale)
{
	run.Step();
	// A half is neither paused nor normal speed, so restoring a fixed 0 or 1 after the ad would be
	// caught.
	run.Engine().Time().SetTimeScale(0.5f);
	std::vector<bool> answers;
	api->ShowFull([&](bool ok) { answers.push_back(ok); }, game::InterPlaceID::Win);
	StepSeconds(4.f);
	EXPECT_EQ(answers, std::vector<bool>{true});
	EXPECT_EQ(run.Engine().Time().TimeScale(), 0.5f);

	// 10 s of game time later: too soon.
	run.Engine().Time().SetTimeScale(1.f);
	// Against the interval of 30 seconds, 10 is too short and the request is refused within the
	// call. The refusal does not restart the wait: 21 seconds more make 31 since the first ad, and
	// the next request is shown.
	StepSeconds(10.f);
	answers.clear();
	api->ShowFull([&](bool ok) { answers.push_back(ok); }, game::InterPlaceID::Lose);
	EXPECT_EQ(answers, std::vector<bool>{false});

	// Past the interval from the last display: shown again.
	StepSeconds(21.f);
	answers.clear();
	api->ShowFull([&](bool ok) { answers.push_back(ok); }, game::InterPlaceID::Lose);
	StepSeconds(5.f);
	EXPECT_EQ(answers, std::vector<bool>{true});
	int shown = 0;
	for(const engine::AdCall &call : Ads().CallLog())
		shown += call.kind == AdKind::Interstitial;
	// Three requests, two displays: the refused one must not have reached the network.
	EXPECT_EQ(shown, 2);
}

TEST_F(APITest, AnInterstitialThatFailsToShowAnswersFalseOnceAndLeavesTheScale)
{
	Ads().Script(AdKind::Interstitial, {AdOutcome::FailedToShow});
	run.Step();
	// The game is paused before the request. A display that fails has to leave the scale at 0,
	// where a reset to 1 would set a paused level running.
	run.Engine().Time().SetTimeScale(0.f);
	std::vector<bool> answers;
	api->ShowFull([&](bool ok) { answers.push_back(ok); }, game::InterPlaceID::BackHome);
	StepSeconds(2.f);
	EXPECT_EQ(answers, std::vector<bool>{false});
	EXPECT_EQ(run.Engine().Time().TimeScale(), 0.f);
	EXPECT_FALSE(panel->IsShown());
}

TEST_F(APITest, RemoveAdsSuppressesInterstitialsAndBannersButNotRewardedAds)
{
	run.Step();
	// The setting goes through to the progress store, which the next line reads back.
	api->SetIsRemoveAds(true);
	EXPECT_TRUE(data->RemoveAds());
	EXPECT_FALSE(api->CanShowAds());
	std::vector<bool> answers;
	api->ShowFull([&](bool ok) { answers.push_back(ok); }, game::InterPlaceID::Win);
	// A suppressed interstitial still answers, and does so within the call, so a caller that
	// continues from its callback is not left waiting.
	EXPECT_EQ(answers, std::vector<bool>{false});
	api->ShowBanner(game::BannerPosition::Bottom, game::BannerPlaceID::HomePanel);
	run.Step();
	EXPECT_FALSE(Ads().Banner().has_value());
	// This flag is a static of the class, so it is not tied to the API instance of this fixture.
	EXPECT_FALSE(API::IsBannerShowing);

	std::vector<bool> reward;
	api->ShowReward([&](bool ok) { reward.push_back(ok); }, game::RewardPlaceID::GetDiamiondAds);
	StepSeconds(2.f);
	EXPECT_EQ(reward, std::vector<bool>{true});
	for(const engine::AdCall &call : Ads().CallLog())
		EXPECT_NE(call.kind, AdKind::Interstitial);
}

TEST_F(APITest, BannerShowsOnlyWithTheNetworkAndHides)
{
	run.Step();
	run.Platform().Info().SetReachable(false);
	api->ShowBanner(game::BannerPosition::Bottom, game::BannerPlaceID::PausePanel);
	run.Step();
	// The offline request shows nothing, and the test asks again once the network is back; it does
	// not rely on the first request being remembered.
	EXPECT_FALSE(Ads().Banner().has_value());
	run.Platform().Info().SetReachable(true);
	api->ShowBanner(game::BannerPosition::Bottom, game::BannerPlaceID::PausePanel);
	// Several frames, because the banner is not expected to be up straight after the request.
	run.Step(3);
	ASSERT_TRUE(Ads().Banner().has_value());
	EXPECT_EQ(Ads().Banner()->placement, "PausePanel");
	EXPECT_TRUE(API::IsBannerShowing);
	api->HideBanner();
	run.Step();
	EXPECT_FALSE(Ads().Banner().has_value());
	EXPECT_FALSE(API::IsBannerShowing);
}

TEST_F(APITest, WithoutNetworkRewardedAdsFailWithTheToast)
{
	run.Step();
	// The network is cut after the first frame, and no frame follows the request, so both the
	// refusal and the toast have to come from within the call.
	run.Platform().Info().SetReachable(false);
	std::vector<bool> answers;
	api->ShowReward([&](bool ok) { answers.push_back(ok); }, game::RewardPlaceID::Revive);
	EXPECT_EQ(answers, std::vector<bool>{false});
	EXPECT_EQ(toast->Message(), API::kUnavailable);
}

TEST_F(APITest, DayCountersFollowTheFirstRunAcrossDaysAndStopAfterAnUpdate)
{
	run.Step(2);
	const int32_t version = API::GetVersionNumber();
	// The fallback "0" stands for a key that was never written. For the played day below, the
	// fallback is -1, because 0 is the real value of the first day.
	EXPECT_NE(Prefs().GetString(API::kStartDay, "0"), "0");
	EXPECT_EQ(Prefs().GetInt(API::kStartVersion), version);
	EXPECT_EQ(Prefs().GetInt(API::kPlayedDay, -1), 0);
	EXPECT_TRUE(api->FirstPlay());
	EXPECT_EQ(CohortEvents("d0"), 1);

	// Three days and an hour give day 3 and the event "d3". The counters are updated by hand here,
	// without stepping a frame.
	run.Clock().AdvanceDays(3);
	run.Clock().AdvanceSeconds(3600);
	api->UpdateDayCounters();
	EXPECT_EQ(Prefs().GetInt(API::kPlayedDay), 3);
	EXPECT_EQ(CohortEvents("d3"), 1);
	api->UpdateDayCounters();
	EXPECT_EQ(CohortEvents("d3"), 1) << "a day is reported once";

	// The install was first run on an older version: no further cohort days.
	Prefs().SetInt(API::kStartVersion, version - 1);
	// Counted on, this would be day 5. As the stored version is one below the running one, the day
	// stays at 3 and no "d5" is sent.
	run.Clock().AdvanceDays(2);
	api->UpdateDayCounters();
	EXPECT_FALSE(api->FirstPlay());
	EXPECT_EQ(Prefs().GetInt(API::kPlayedDay), 3);
	EXPECT_EQ(CohortEvents("d5"), 0);
}

TEST_F(APITest, AnUnreadableStartDayStopsTheDayCount)
{
	run.Step(2);
	// Overwrites the good date that the first frames stored. The day counter written with it, 0,
	// has to survive the four days that follow.
	Prefs().SetString(API::kStartDay, "not a date");
	run.Clock().AdvanceDays(4);
	api->UpdateDayCounters();
	EXPECT_EQ(Prefs().GetInt(API::kPlayedDay), 0);
}

TEST_F(APITest, ReviewIsAskedAtEveryFifthWinUntilLaunched)
{
	run.Step();
	engine::ReviewService &review = run.Platform().Review();
	run.Platform().Review().FailRequests(true);
	// Each call counts one win, and only the fifth reaches the review service, whose request is
	// set to fail here.
	for(int win = 1; win <= 5; ++win)
		api->RequestReview();
	run.Step();
	EXPECT_EQ(review.Calls().size(), 1u);
	EXPECT_EQ(Prefs().GetInt(API::kIsRated), 0) << "a failed request launches nothing";

	review.FailRequests(false);
	// Wins 6 to 9 add no call, so a failed request is not repeated at the next win but at the next
	// multiple of five. The tenth asks again and, now that the request succeeds, launches.
	for(int win = 6; win <= 9; ++win)
		api->RequestReview();
	run.Step();
	EXPECT_EQ(review.Calls().size(), 1u);
	api->RequestReview();
	run.Step(2);
	EXPECT_EQ(review.Calls(), (std::vector<engine::ReviewCall>{engine::ReviewCall::Request, engine::ReviewCall::Request,
		engine::ReviewCall::Launch}));
	EXPECT_EQ(Prefs().GetInt(API::kIsRated), 1);
	// Win 15 would be due as well, but the launch has set the rated flag. The calls stay at three,
	// two requests and a launch, while the wins go on being counted.
	for(int win = 11; win <= 15; ++win)
		api->RequestReview();
	run.Step();
	EXPECT_EQ(review.Calls().size(), 3u);
	EXPECT_EQ(Prefs().GetInt(API::kWinCount), 15);
}

TEST_F(APITest, TheRemoteAdSettingsReplaceTheAuthoredOnesOnlyWhenTheyRead)
{
	// A served text and the interval that must be in force after it.
	struct Case {
		const char *text;
		int32_t interval;
	};
	// The second fetch does not read: the record from the first stays.
	for(const Case &c : {Case{R"({"InterstitialInterval": 5, "TimeLoading": 1.5})", 5}, Case{"not a record", 5}}) {
		SCOPED_TRACE(c.text);
		engine::ScriptedFetch script;
		script.outcome = engine::ScriptedFetchOutcome::Success;
		script.texts = {{"api_infor", c.text}};
		run.Platform().RemoteConfig().SetScript(script);
		auto &remote = run.Engine().GetScene().CreateObject("Remote").AddComponent<game::FirebaseRemote>(
			test::DataTestEngine::ShippedCatalog()->remoteDefaults);
		// A bounded wait: if the fetch never completes, the assertion below fails and the test
		// does not hang.
		for(int i = 0; i < 20 && !remote.IsFirebaseGetDataCompleted(); ++i)
			run.Step();
		ASSERT_TRUE(remote.IsFirebaseGetDataCompleted());
		// For the unreadable text, 5 also shows that the settings do not fall back to the 30
		// seconds this fixture started with.
		EXPECT_EQ(api->ApiInfor.InterstitialInterval, c.interval);
		EXPECT_FALSE(API::FirebaseMessagingToken.empty());
		// Removes this remote service, and the step lets it go before the next pass creates
		// another.
		remote.Owner().Destroy();
		run.Step();
	}
}

TEST_F(APITest, TheRemoteDebugSwitchGatesInfoLinesOnlyWhileTheFacadeLives)
{
	// With info lines already off at the start, the check after the fetch would pass without
	// proving anything.
	ASSERT_TRUE(engine::Log::InfoEnabled());
	engine::ScriptedFetch script;
	script.outcome = engine::ScriptedFetchOutcome::Success;
	script.texts = {{"api_infor", R"({"IsEnableDebug": false})"}};
	run.Platform().RemoteConfig().SetScript(script);
	auto &remote = run.Engine().GetScene().CreateObject("Remote").AddComponent<game::FirebaseRemote>(
		test::DataTestEngine::ShippedCatalog()->remoteDefaults);
	for(int i = 0; i < 20 && !remote.IsFirebaseGetDataCompleted(); ++i)
		run.Step();
	ASSERT_TRUE(remote.IsFirebaseGetDataCompleted());
	EXPECT_FALSE(engine::Log::InfoEnabled()) << "the remote settings switch info lines off";

	api->Owner().Destroy();
	run.Step();
	EXPECT_TRUE(engine::Log::InfoEnabled()) << "and the switch is given back with the facade";
}

TEST_F(APITest, AServedDebugSwitchNeverTurnsInfoLinesOn)
{
	// Switched off before the settings arrive. The served true is recorded in ApiInfor, which
	// proves it was read, yet the log must stay silent.
	engine::Log::SetInfoEnabled(false);
	engine::ScriptedFetch script;
	script.outcome = engine::ScriptedFetchOutcome::Success;
	script.texts = {{"api_infor", R"({"IsEnableDebug": true})"}};
	run.Platform().RemoteConfig().SetScript(script);
	auto &remote = run.Engine().GetScene().CreateObject("Remote").AddComponent<game::FirebaseRemote>(
		test::DataTestEngine::ShippedCatalog()->remoteDefaults);
	for(int i = 0; i < 20 && !remote.IsFirebaseGetDataCompleted(); ++i)
		run.Step();
	ASSERT_TRUE(remote.IsFirebaseGetDataCompleted());
	EXPECT_TRUE(api->ApiInfor.IsEnableDebug);
	EXPECT_FALSE(engine::Log::InfoEnabled());
	api->Owner().Destroy();
	run.Step();
	// The switch is shared by the whole process, so it is turned back on for the tests that run
	// after this one.
	engine::Log::SetInfoEnabled(true);
}

// Each part is added to ten times the number so far: "1.2.3" goes 1, 12, 123, and "1.10" gives 1 *
// 10 + 10 = 20, the same as "2.0" would. Texts with different numbers of parts therefore do not
// compare as versions do: "1.0.5" is 105, above "1.10". An empty text is 0, and a number too large
// for 32 bits stops at the maximum and does not wrap.
TEST(APIVersion, VersionTextsBecomeNumbers)
{
	EXPECT_EQ(API::VersionNumberOf("1.2.3"), 123);
	EXPECT_EQ(API::VersionNumberOf("1.0.5"), 105);
	EXPECT_EQ(API::VersionNumberOf("1.10"), 20);
	EXPECT_EQ(API::VersionNumberOf("7"), 7);
	EXPECT_EQ(API::VersionNumberOf(""), 0);
	EXPECT_EQ(API::VersionNumberOf("99999999999.9"), INT32_MAX);
}

} // namespace
