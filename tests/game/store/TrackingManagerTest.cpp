/*
 * Drives TrackingManager through a headless scene and checks what comes out at the far end. A test
 * installs the platform services, then creates the manager and steps one frame, after which events
 * and lifecycle signals are sent by hand. One recorder listens as both analytics sink and
 * attribution sink, keeping events and tokens in separate lists, so a test can tell which route
 * something took. Events sent before that first frame are logged but do not reach the recorder, so
 * the order of these steps matters.
 */
#include "game/store/TrackingManager.h"

#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/PlatformServices.h"
#include "game/store/AttributionCredentials.h"
#include "support/HeadlessScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::AppSignal;
using game::AdjustEvent;
using game::TrackingConfig;
using game::TrackingManager;

// Only first_open gets a token pair, iOS first and Android second. Every other action is left
// without one, which the attribution test uses to provoke the missing-token message.
TrackingConfig TestConfig(bool analytics = true, bool attribution = false)
{
	TrackingConfig config;
	config.analytics = analytics;
	config.attribution = attribution;
	config.tokens.Set(AdjustEvent::first_open, {"ios001", "and001"});
	return config;
}

// A backend standing in for a broken analytics service.
class BrokenBackend : public game::IAnalytic {
public:
	// In the initialiser the outer name is the member and the inner one the parameter.
	explicit BrokenBackend(bool throws) : throws(throws) {}
	std::string_view Name() const override { return throws ? "throwing" : "refusing"; }
	// Reports itself ready without Init having done anything, as the test adds it to a manager
	// that is already running.
	bool InitSuccess() const override { return true; }
	void Init(const std::vector<std::string> &) override {}
	// Forwards to the other overload, so events with and without parameters fail in the same way.
	bool TrackEvent(std::string_view name, const game::AnalyticParams &) override { return TrackEvent(name); }
	bool TrackEvent(std::string_view) override
	{
		// The two ways a backend can fail: an exception, or a false return.
		if(throws)
			throw std::runtime_error("service down");
		return false;
	}
	void ApplicationOnPause(bool paused) override { pauses.push_back(paused); }

	bool throws;
	std::vector<bool> pauses;
};

class TrackingManagerTest : public ::testing::Test {
protected:
	// Call this before creating the manager. The fake clock keeps the machine's time out of the
	// tests, and the same recorder is registered for events and for attribution tokens.
	engine::PlatformServices &AddPlatform(std::string saveFolder = {})
	{
		engine::PlatformOptions options;
		options.saveFolder = std::move(saveFolder);
		options.wallClock = std::make_unique<engine::FakeWallClock>();
		auto &platform = scene.Engine().AddSystem<engine::PlatformServices>(scene.Engine(), std::move(options));
		platform.Analytics().AddSink(recorder);
		platform.Analytics().AddAttributionSink(recorder);
		return platform;
	}

	// On the persistent root, as the game places it; one frame lets the remote-services
	// client report that it is ready.
	TrackingManager &CreateTracking(TrackingConfig config = TestConfig())
	{
		auto &tracking = scene.Create("Services").AddComponent<TrackingManager>(std::move(config));
		scene.Step();
		return tracking;
	}

	// Names in the order they were recorded. Comparing the whole list catches a missing, extra or
	// reordered event at once.
	std::vector<std::string> Names() const
	{
		std::vector<std::string> names;
		for(const auto &record : recorder->Records())
			names.push_back(record.name);
		return names;
	}

	test::HeadlessScene scene;
	// GoogleTest builds a new fixture for each test, so nothing recorded in one test is seen by
	// the next.
	std::shared_ptr<engine::AnalyticsRecorder> recorder = std::make_shared<engine::AnalyticsRecorder>();
};

TEST_F(TrackingManagerTest, EventsReachTheLogTheRecorderAndTheSaveFolderFileWithTheirTypes)
{
	test::TempFolder save;
	engine::PlatformServices &platform = AddPlatform(save.Path());
	TrackingManager &tracking = CreateTracking();
	ASSERT_TRUE(TrackingManager::Exists());
	ASSERT_EQ(&TrackingManager::Instance(), &tracking);
	ASSERT_TRUE(tracking.IsInited());

	const engine::LogCapture log;
	// 5,000,000,000 is above the 32-bit limit of 4,294,967,295, so a narrowing anywhere on the way
	// would change the number. 0.5 is exact in binary and prints without rounding noise.
	tracking.TrackEvent("coin_tracking", {{"used_coin", int64_t{5'000'000'000}}, {"ratio", 0.5f}});
	tracking.TrackEvent("world_end");
	// Pausing writes the file at once: the app may be killed before another frame.
	platform.Lifecycle().Fire(AppSignal::Pause);

	EXPECT_EQ(Names(), (std::vector<std::string>{"coin_tracking", "world_end", "app_left"}));
	const engine::AnalyticsValue *coins = recorder->Param("coin_tracking", "used_coin");
	ASSERT_NE(coins, nullptr);
	// Stops here on a wrong type, because std::get would throw on the next line.
	ASSERT_TRUE(std::holds_alternative<int64_t>(*coins));
	EXPECT_EQ(std::get<int64_t>(*coins), 5'000'000'000);
	EXPECT_TRUE(std::holds_alternative<float>(*recorder->Param("coin_tracking", "ratio")));
	EXPECT_TRUE(log.Contains("analytics: coin_tracking used_coin=5000000000 ratio=0.5"));

	// Read with no frame stepped since the pause and the platform still alive, so neither a later
	// frame nor shutdown can have written it.
	const std::string file = save.Read("analytics.jsonl");
	EXPECT_NE(file.find("\"name\":\"coin_tracking\",\"params\":{\"used_coin\":5000000000,\"ratio\":0.5}"),
		std::string::npos) << file;
	EXPECT_NE(file.find("\"name\":\"app_left\""), std::string::npos) << file;
}

TEST_F(TrackingManagerTest, EventsBeforeTheRemoteServicesAreReadyAreLoggedButNotSent)
{
	AddPlatform();
	// Creates the component directly, because CreateTracking would step the frame that makes the
	// services ready. "early" is dropped and not queued: after the step only "later" arrives.
	auto &tracking = scene.Create("Services").AddComponent<TrackingManager>(TestConfig());
	const engine::LogCapture log;
	tracking.TrackEvent("early");
	scene.Step();
	tracking.TrackEvent("later");
	EXPECT_TRUE(log.Contains("analytics: early"));
	EXPECT_EQ(Names(), std::vector<std::string>{"later"});
}

TEST_F(TrackingManagerTest, WithAnalyticsOffEveryEventIsANoOpAndTheServiceIsStillInited)
{
	engine::PlatformServices &platform = AddPlatform();
	TrackingManager &tracking = CreateTracking(TestConfig(false));
	EXPECT_TRUE(tracking.IsInited());
	// Switching analytics off leaves the manager without backends, so even the pause signal below,
	// which otherwise gives app_left, records nothing.
	EXPECT_TRUE(tracking.Analytics().empty());
	tracking.TrackEvent("world_start_1");
	tracking.TrackEvent("coin_tracking", {{"used_coin", int64_t{3}}});
	platform.Lifecycle().Fire(AppSignal::Pause);
	EXPECT_TRUE(recorder->Records().empty());
	EXPECT_EQ(scene.ErrorCount(), 0);
}

TEST_F(TrackingManagerTest, FailingBackendsAreLoggedOnceAndNeverStopTheOthers)
{
	engine::PlatformServices &platform = AddPlatform();
	TrackingManager &tracking = CreateTracking();
	auto throwing = std::make_shared<BrokenBackend>(true);
	auto refusing = std::make_shared<BrokenBackend>(false);
	auto &backends = tracking.Analytics();
	// Put in front of the working backend, so that each event meets both failures before it gets
	// to the recorder.
	backends.insert(backends.begin(), {throwing, refusing});

	tracking.TrackEvent("world_start_1");
	tracking.TrackEvent("coin_tracking", {{"used_coin", int64_t{7}}});
	platform.Lifecycle().Fire(AppSignal::Pause);
	platform.Lifecycle().Fire(AppSignal::Resume);

	EXPECT_EQ(Names(), (std::vector<std::string>{"world_start_1", "coin_tracking", "app_left", "app_back"}));
	// Four events reach the recorder, yet only two errors are logged. Both name world_start_1, the
	// first event, so the report comes with a backend's first failure and later ones stay quiet.
	EXPECT_EQ(scene.ErrorCount(), 2) << "one line per failing backend";
	EXPECT_TRUE(scene.Log().Contains("backend throwing threw: service down on world_start_1"));
	EXPECT_TRUE(scene.Log().Contains("backend refusing refused on world_start_1"));
	// A backend that throws on events is still told about pause and resume.
	EXPECT_EQ(throwing->pauses, (std::vector<bool>{true, false}));
}

struct LifecycleCase {
	const char *name;
	std::vector<AppSignal> signals;
	std::vector<std::string> events;
};

void PrintTo(const LifecycleCase &c, std::ostream *out) { *out << c.name; }

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class TrackingLifecycle : public TrackingManagerTest, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(TrackingLifecycle, LeavingAndComingBackAreReportedOncePerReturn)
{
	engine::PlatformServices &platform = AddPlatform();
	CreateTracking();
	for(AppSignal signal : GetParam().signals)
		platform.Lifecycle().Fire(signal);
	EXPECT_EQ(Names(), GetParam().events);
}

// Leaving by focus and leaving by pause have their own events, but a return is reported once,
// however many signals announce it. In BackgroundedWithBothSignals the four signals give three
// events, with a single app_back for FocusGained and Resume together. A return with no departure
// before it gives nothing.
INSTANTIATE_TEST_SUITE_P(Cases, TrackingLifecycle, ::testing::Values(
	LifecycleCase{"PauseThenResume", {AppSignal::Pause, AppSignal::Resume}, {"app_left", "app_back"}},
	LifecycleCase{"FocusLostThenGained", {AppSignal::FocusLost, AppSignal::FocusGained}, {"app_ignore", "app_back"}},
	LifecycleCase{"BackgroundedWithBothSignals",
		{AppSignal::FocusLost, AppSignal::Pause, AppSignal::FocusGained, AppSignal::Resume},
		{"app_ignore", "app_left", "app_back"}},
	LifecycleCase{"RepeatedPause", {AppSignal::Pause, AppSignal::Pause, AppSignal::Resume}, {"app_left", "app_back"}},
	LifecycleCase{"ComingBackWithoutLeaving", {AppSignal::Resume, AppSignal::FocusGained}, {}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(TrackingManagerTest, TheServiceStopsListeningWhenItsObjectIsDestroyed)
{
	engine::PlatformServices &platform = AddPlatform();
	TrackingManager &tracking = CreateTracking();
	tracking.Owner().Destroy();
	// Lets the destruction take effect before the signal is fired. The tracking reference must not
	// be used from here on.
	scene.Step();
	EXPECT_FALSE(TrackingManager::Exists());
	platform.Lifecycle().Fire(AppSignal::Pause);
	EXPECT_TRUE(recorder->Records().empty());
}

struct CredentialsCase {
	const char *name;
	const char *file;   // null: no file in the save folder
	bool sent;
};

void PrintTo(const CredentialsCase &c, std::ostream *out) { *out << c.name; }

class TrackingAttribution : public TrackingManagerTest, public ::testing::WithParamInterface<CredentialsCase> {};

TEST_P(TrackingAttribution, TokensReachTheAttributionSinksOnlyWithCredentialsThatAreNeverLogged)
{
	engine::PlatformServices &platform = AddPlatform();
	if(GetParam().file)
	{
		// Written before the manager is created, so that the credentials are in place when it
		// starts.
		ASSERT_TRUE(platform.Files().WriteAtomic(game::AttributionCredentials::kFileName, GetParam().file, false));
	}
	TrackingManager &tracking = CreateTracking(TestConfig(true, true));
	// The configuration switch alone decides that this backend exists. It is there in every case,
	// even when the credentials are missing or damaged.
	ASSERT_EQ(tracking.LimitedAnalytics().size(), 1u);

	tracking.TrackAjustEvent(AdjustEvent::first_open);
	// The text overload passes its argument on as the token itself, while the enum overload looks
	// it up: first_open becomes "and001", the Android token.
	tracking.TrackAjustEvent("reward");
	tracking.TrackAjustEvent(AdjustEvent::play_battle);   // no token in this configuration

	if(GetParam().sent)
		EXPECT_EQ(recorder->Tokens(), (std::vector<std::string>{"and001", "reward"}));
	else
		EXPECT_TRUE(recorder->Tokens().empty());
	EXPECT_TRUE(recorder->Records().empty()) << "attribution events are not analytics events";
	EXPECT_TRUE(scene.Log().Contains("no attribution token for play_battle"));
	// Looks through all captured lines, whatever their level, for the start of either value, so a
	// message quoting only part of the file is caught too.
	for(const auto &line : scene.Log().Lines())
	{
		EXPECT_EQ(line.text.find("K3Y"), std::string::npos) << line.text;
		EXPECT_EQ(line.text.find("S3CR3T"), std::string::npos) << line.text;
	}
}

// DamagedFile ends inside the secret, without the closing quote and brace, and SecretNotAText
// wraps it in an array. Both put the secret in a file that is rejected, where an error message
// could easily repeat it.
INSTANTIATE_TEST_SUITE_P(Cases, TrackingAttribution, ::testing::Values(
	CredentialsCase{"Complete", R"({"key": "K3Y-1", "secret": "S3CR3T-1"})", true},
	CredentialsCase{"NoFile", nullptr, false},
	CredentialsCase{"NoSecret", R"({"key": "K3Y-1"})", false},
	CredentialsCase{"SecretNotAText", R"({"key": "K3Y-1", "secret": ["S3CR3T-1"]})", false},
	CredentialsCase{"DamagedFile", R"({"key": "K3Y-1", "secret": "S3CR3T-1)", false}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(TrackingManagerTest, WithoutAnAttributionBackendTokensGoNowhere)
{
	AddPlatform();
	TrackingManager &tracking = CreateTracking();
	EXPECT_TRUE(tracking.LimitedAnalytics().empty());
	// This action has a token in the test configuration, so the empty result comes from the absent
	// backend.
	tracking.TrackAjustEvent(AdjustEvent::first_open);
	EXPECT_TRUE(recorder->Tokens().empty());
	EXPECT_EQ(scene.ErrorCount(), 0);
}

} // namespace
