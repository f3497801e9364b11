/*
 * Drives an AppLifecycle with signals fired by hand and checks what its subscribers hear. The
 * first test passes Pause and Resume on from a subscription to an AnalyticsHub and reads the names
 * back from a recorder. The second lets a listener disconnect another and throw in the middle of a
 * round, then destroys a lifecycle before one of its connections.
 */
#include "engine/platform/AppLifecycle.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsHub.h"
#include "engine/platform/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::AppSignal;

std::vector<std::string> Names(const engine::AnalyticsRecorder &recorder)
{
	std::vector<std::string> names;
	for(const engine::AnalyticsRecord &record : recorder.Records())
		names.push_back(record.name);
	return names;
}

TEST(AppLifecycle, AnalyticsHearsEachLeaveAndReturnOnce)
{
	engine::AppLifecycle lifecycle;
	engine::AnalyticsHub hub;
	auto recorder = std::make_shared<engine::AnalyticsRecorder>();
	hub.AddSink(recorder);
	engine::AppLifecycle::Connection connection = lifecycle.Subscribe([&hub](AppSignal signal) {
		if(signal == AppSignal::Pause)
			hub.Track("app_left");
		else if(signal == AppSignal::Resume)
			hub.Track("app_back");
	});

	// Six signals must give two names: the repeated Pause and the last Resume leave no record, and
	// the lambda ignores the focus signals.
	for(AppSignal signal : {AppSignal::FocusLost, AppSignal::Pause, AppSignal::Pause, AppSignal::Resume,
			AppSignal::FocusGained, AppSignal::Resume})
		lifecycle.Fire(signal);
	EXPECT_EQ(Names(*recorder), (std::vector<std::string>{"app_left", "app_back"}));
	EXPECT_FALSE(lifecycle.IsPaused());
	EXPECT_TRUE(lifecycle.HasFocus());

	connection.Disconnect();
	// The app was resumed above, so this Pause would be a real change; a count that stays at 2
	// shows that the disconnect took effect.
	lifecycle.Fire(AppSignal::Pause);
	EXPECT_EQ(recorder->Records().size(), 2u);
}

TEST(AppLifecycle, ListenersThatThrowOrDisconnectOthersDoNotDisturbTheRest)
{
	engine::Log::SetConsoleEnabled(false);
	engine::LogCapture log;
	std::vector<std::string> heard;
	// Filled in only after the first listener is subscribed, whose lambda refers to it. Resetting
	// the optional destroys the Connection, which disconnects it.
	std::optional<engine::AppLifecycle::Connection> third;
	engine::AppLifecycle lifecycle;
	auto first = lifecycle.Subscribe([&](AppSignal) {
		heard.push_back("first");
		third.reset();   // disconnects a later listener while the signal is going round
		throw std::runtime_error("broken listener");
	});
	auto second = lifecycle.Subscribe([&](AppSignal) { heard.push_back("second"); });
	third = lifecycle.Subscribe([&](AppSignal) { heard.push_back("third"); });

	lifecycle.Fire(AppSignal::Pause);
	EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

	// A connection may outlive the lifecycle it came from.
	std::optional<engine::AppLifecycle> shortLived(std::in_place);
	auto orphan = shortLived->Subscribe([](AppSignal) {});
	shortLived.reset();
	EXPECT_FALSE(orphan.Connected());
	orphan.Disconnect();
	engine::Log::SetConsoleEnabled(true);
}

} // namespace
