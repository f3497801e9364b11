/*
 * Sends events through one hub to several sinks and checks what each of them recorded, wrote or
 * logged. The file sink gets its output and clock from the fixture, so a test can read the text,
 * set the time and make writing fail. Events reach the file only on Flush, and lines that could
 * not be written wait for the next one.
 */
#include "engine/platform/AnalyticsHub.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/LogAnalyticsSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

namespace {

using engine::AnalyticsParams;
using engine::AnalyticsRecorder;

class AnalyticsHubTest : public ::testing::Test {
protected:
	void SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	// The sink's callbacks use the fixture's members directly, so changing now or appendFails
	// affects a sink that already exists. A failed append adds nothing to file.
	std::shared_ptr<engine::JsonLinesAnalyticsSink> MakeFileSink()
	{
		return std::make_shared<engine::JsonLinesAnalyticsSink>(
			[this](std::string_view text) {
				if(appendFails)
					return false;
				file += text;
				return true;
			},
			[this] { return now; });
	}

	double now = 12.5;
	std::string file;
	bool appendFails = false;
	// Declared last, so it is destroyed first, while the members that its sinks' callbacks refer
	// to still exist.
	engine::AnalyticsHub hub;
};

TEST_F(AnalyticsHubTest, ParameterTypesReachEverySinkUnchanged)
{
	auto recorder = std::make_shared<AnalyticsRecorder>();
	hub.AddSink(recorder);
	hub.AddSink(MakeFileSink());
	hub.AddSink(std::make_shared<engine::LogAnalyticsSink>());
	engine::LogCapture log;
	// Five billion does not fit in 32 bits, so the coin value would be damaged by any narrowing on
	// the way.
	const AnalyticsParams params = {
		{"used_coin", int64_t{5'000'000'000}},
		{"level", int32_t{3}},
		{"ratio", 0.1f},
		{"precise", 0.1},
		{"where", std::string("shop")},
	};
	hub.Track("coin_tracking", params);
	EXPECT_TRUE(file.empty()) << "the file sink writes on flush";
	hub.Flush();

	const engine::AnalyticsValue *coins = recorder->Param("coin_tracking", "used_coin");
	ASSERT_NE(coins, nullptr);
	ASSERT_TRUE(std::holds_alternative<int64_t>(*coins));
	EXPECT_EQ(std::get<int64_t>(*coins), 5'000'000'000);
	EXPECT_TRUE(std::holds_alternative<int32_t>(*recorder->Param("coin_tracking", "level")));
	EXPECT_TRUE(std::holds_alternative<float>(*recorder->Param("coin_tracking", "ratio")));
	// The float and the double both appear as 0.1. A float widened to double before printing would
	// show extra digits.
	EXPECT_EQ(file, "{\"t\":12.5,\"name\":\"coin_tracking\",\"params\":{\"used_coin\":5000000000,\"level\":3,"
		"\"ratio\":0.1,\"precise\":0.1,\"where\":\"shop\"}}\n");
	EXPECT_TRUE(log.Contains("analytics: coin_tracking used_coin=5000000000 level=3 ratio=0.1 precise=0.1 where=shop"));
}

TEST_F(AnalyticsHubTest, AFailingSinkIsLoggedOnceAndNeverStopsTheOthers)
{
	auto refusing = std::make_shared<AnalyticsRecorder>("refusing");
	auto throwing = std::make_shared<AnalyticsRecorder>("throwing");
	auto good = std::make_shared<AnalyticsRecorder>("good");
	refusing->FailOn("level_start");
	throwing->FailOn("level_start", AnalyticsRecorder::FailMode::Throw);
	throwing->FailOn("token", AnalyticsRecorder::FailMode::Throw);
	// The good sink is added last, so it gets an event only if the hub carries on after a refusal
	// and after an exception.
	for(const auto &sink : {refusing, throwing, good})
	{
		hub.AddSink(sink);
		hub.AddAttributionSink(sink);
	}
	engine::LogCapture log;
	hub.Track("level_start", {{"level", int32_t{1}}});
	hub.Track("level_start", {{"level", int32_t{2}}});
	hub.Track("level_end");
	hub.TrackAttribution("token");

	EXPECT_EQ(good->Count("level_start"), 2);
	EXPECT_EQ(good->Count("level_end"), 1);
	EXPECT_EQ(good->Tokens(), std::vector<std::string>{"token"});
	// A sink that failed once is not dropped: it still gets later events and tokens.
	EXPECT_EQ(refusing->Count("level_end"), 1);
	EXPECT_EQ(refusing->Tokens(), std::vector<std::string>{"token"});
	EXPECT_TRUE(hub.HasFailed("refusing"));
	EXPECT_TRUE(hub.HasFailed("throwing"));
	EXPECT_FALSE(hub.HasFailed("good"));
	// The refusing sink fails twice and the throwing one three times, token included, but each is
	// logged once.
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(AnalyticsHubTest, TheFileSinkKeepsLinesInOrderWhileAppendingFails)
{
	auto sink = MakeFileSink();
	hub.AddSink(sink);
	engine::LogCapture log;
	appendFails = true;
	hub.Track("first");
	hub.Flush();
	// The clock moves between the two events, and the file must later show 12.5 and 13.0, so the
	// time is taken when an event is tracked and not when it is written.
	now = 13.0;
	hub.Track("second");
	hub.Flush();
	// Both lines are kept after two failed flushes, and the repeated failure is logged only once.
	EXPECT_EQ(sink->Buffered(), 2u);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

	appendFails = false;
	// One flush without new events writes the waiting lines, oldest first, and empties the buffer.
	hub.Flush();
	EXPECT_EQ(file, "{\"t\":12.5,\"name\":\"first\",\"params\":{}}\n{\"t\":13.0,\"name\":\"second\",\"params\":{}}\n");
	EXPECT_EQ(sink->Buffered(), 0u);
}

} // namespace
