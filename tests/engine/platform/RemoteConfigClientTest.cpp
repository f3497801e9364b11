/*
 * Drives a RemoteConfigClient through scripted, file and HTTP sources and checks which texts it
 * then serves and how each fetch ends. The fixture owns the clock, the queue and the list of
 * answers. A fetch is started with StartFetch, its answer waits in the queue, and only a drain
 * moves it into tasks. Time-outs, throttling and readiness depend on the fixture's clock, which
 * RunSeconds advances, so those tests need no real waiting. The HTTP tests use a loopback server
 * and wait in real time instead.
 */
#include "engine/platform/RemoteConfigClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using engine::FetchState;
using engine::RemoteConfigOptions;
using engine::ScriptedFetch;
using engine::ScriptedFetchOutcome;

class RemoteConfigTest : public ::testing::Test {
protected:
	void SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	// Replaces any client built earlier, so a reference returned before is dead after the next
	// call. Options without a script or source leave only the two defaults set here to serve.
	engine::RemoteConfigClient &Make(RemoteConfigOptions options, engine::HttpClient *http = nullptr)
	{
		client.emplace(queue, http, [this] { return now; }, std::move(options));
		client->SetDefaultsAsync({{"coins", "100"}, {"speed", "2.5"}});
		return *client;
	}

	// Starts a fetch and checks nothing is answered inside the call.
	void StartFetch(double cacheExpiry = 0.0)
	{
		const size_t before = tasks.size();
		// With the default expiry of 0 an earlier result is not reused, so the script or source is
		// asked again even when the clock has not moved.
		client->Fetch(cacheExpiry, [this](engine::FetchTask task) { tasks.push_back(task); });
		EXPECT_EQ(tasks.size(), before) << "answered inside Fetch";
	}

	// Steps real time in 0.5 s frames, draining the queue each frame.
	void RunSeconds(double seconds)
	{
		// The small tolerance keeps rounding from adding a frame. From 1000.0, RunSeconds(1.5)
		// makes three frames, at 1000.5, 1001.0 and 1001.5.
		for(double end = now + seconds; now < end - 1e-9;)
		{
			now += 0.5;
			client->Update();
			queue.Drain();
		}
	}

	// The client reads this through the lambda given to it, and only RunSeconds changes it, so the
	// tests can compare exact times such as 1030.0.
	double now = 1000.0;
	engine::MainThreadQueue queue;
	// Declared after queue, so it is destroyed before the queue it was built on.
	std::optional<engine::RemoteConfigClient> client;
	std::vector<engine::FetchTask> tasks;
};

TEST_F(RemoteConfigTest, WithoutASourceTheFetchCompletesOnTheDefaults)
{
	Make({});
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_TRUE(tasks[0].completed);
	EXPECT_FALSE(tasks[0].faulted);
	EXPECT_EQ(client->LastFetchStatus().state, FetchState::Success);
	EXPECT_EQ(client->LastFetchStatus().time, 1000.0);
	EXPECT_EQ(client->GetString("coins"), "100");
	EXPECT_EQ(client->GetString("unknown"), "");
	EXPECT_FALSE(client->MessagingToken().empty());
}

TEST_F(RemoteConfigTest, AServedTextReplacesOnlyItsKeyAndTheNextFetchReplacesTheServedSet)
{
	RemoteConfigOptions options;
	options.script = ScriptedFetch{ScriptedFetchOutcome::Success, {{"speed", "4"}, {"extra", "x"}}};
	Make(options);
	StartFetch();
	queue.Drain();
	EXPECT_EQ(client->GetString("coins"), "100");
	EXPECT_EQ(client->GetString("speed"), "4");
	EXPECT_EQ(client->GetString("extra"), "x");

	client->SetScript(ScriptedFetch{ScriptedFetchOutcome::Success, {{"coins", "7"}}});
	StartFetch();
	queue.Drain();
	EXPECT_EQ(client->GetString("coins"), "7");
	// The second served set has no speed or extra, so speed falls back to its default and extra,
	// which has none, reads as empty.
	EXPECT_EQ(client->GetString("speed"), "2.5");
	EXPECT_EQ(client->GetString("extra"), "");
}

struct EndCase {
	const char *name;
	engine::RemoteReadiness readiness;
	std::optional<ScriptedFetchOutcome> outcome;
	// Zero means the first drain already brings the answer, with no Update in between.
	double answeredWithin;   // seconds of real time
	FetchState state;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EndCase &c, std::ostream *os) { *os << c.name; }

// Takes WithParamInterface rather than TestWithParam, because RemoteConfigTest already brings in
// the ::testing::Test base.
class RemoteConfigEnd : public RemoteConfigTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RemoteConfigEnd, EveryFetchCompletesOnceAndFailuresKeepTheDefaults)
{
	const EndCase &c = GetParam();
	RemoteConfigOptions options;
	options.readiness = c.readiness;
	// The failing outcomes carry a coins text too, so if one were applied by mistake the default
	// check below would read 5 instead of 100.
	if(c.outcome)
		options.script = ScriptedFetch{*c.outcome, {{"coins", "5"}}, 60.0};
	Make(options);
	StartFetch();
	queue.Drain();
	if(c.answeredWithin > 0.0)
	{
		// For the 10 s cases this runs 9.5 s, during which nothing may be answered; the one frame
		// after it must bring the answer.
		RunSeconds(c.answeredWithin - 0.5);
		EXPECT_TRUE(tasks.empty()) << "answered before the time-out";
		RunSeconds(0.5);
	}
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_TRUE(tasks[0].completed);
	EXPECT_TRUE(tasks[0].faulted);
	EXPECT_EQ(client->LastFetchStatus().state, c.state);
	EXPECT_EQ(client->GetString("coins"), "100");
	// Runs well past the time-out to catch a second answer to the same fetch.
	RunSeconds(20.0);
	EXPECT_EQ(tasks.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ends, RemoteConfigEnd, ::testing::Values(
	EndCase{"Failure", engine::RemoteReadiness::Ready, ScriptedFetchOutcome::Failure, 0.0, FetchState::Error},
	EndCase{"Throttled", engine::RemoteReadiness::Ready, ScriptedFetchOutcome::Throttled, 0.0, FetchState::Throttled},
	EndCase{"PendingTimesOut", engine::RemoteReadiness::Ready, ScriptedFetchOutcome::Pending, 10.0, FetchState::Error},
	EndCase{"NeverReadyTimesOut", engine::RemoteReadiness::Never, ScriptedFetchOutcome::Success, 10.0, FetchState::Error}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, ThrottledFetchesFailAtOnceUntilTheEndTime)
{
	RemoteConfigOptions options;
	// The last value is the length of the throttling in seconds: starting at 1000.0 it ends at
	// 1030.0.
	options.script = ScriptedFetch{ScriptedFetchOutcome::Throttled, {}, 30.0};
	Make(options);
	StartFetch();
	queue.Drain();
	EXPECT_EQ(client->LastFetchStatus().throttledEndTime, 1030.0);

	// The script would now succeed, so a faulted second task can only come from the throttling
	// that still holds.
	client->SetScript(ScriptedFetch{ScriptedFetchOutcome::Success, {{"coins", "9"}}});
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 2u);
	EXPECT_TRUE(tasks[1].faulted);
	// Brings the clock to exactly 1030.0. The end time itself is no longer throttled, so the next
	// fetch goes through.
	RunSeconds(30.0);
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 3u);
	EXPECT_FALSE(tasks[2].faulted);
	EXPECT_EQ(client->GetString("coins"), "9");
}

TEST_F(RemoteConfigTest, ReadinessIsAnnouncedOnceWhenItComesAndAFetchWaitsForIt)
{
	RemoteConfigOptions options;
	options.readiness = engine::RemoteReadiness::ReadyAfter;
	options.readyAfterSeconds = 2.0;
	options.script = ScriptedFetch{ScriptedFetchOutcome::Success, {{"coins", "3"}}};
	Make(options);
	int ready = 0;
	client->Initialise([&] { ++ready; });
	StartFetch();
	// Half a second short of the 2.0 s readiness, so neither the announcement nor the fetch may
	// have been answered yet.
	RunSeconds(1.5);
	EXPECT_EQ(ready, 0);
	EXPECT_TRUE(tasks.empty());
	EXPECT_EQ(client->LastFetchStatus().state, FetchState::Pending);
	RunSeconds(0.5);
	EXPECT_EQ(ready, 1);
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_FALSE(tasks[0].faulted);

	// A late subscriber hears at once (through the queue), and only once.
	client->Initialise([&] { ++ready; });
	EXPECT_EQ(ready, 1);
	RunSeconds(5.0);
	EXPECT_EQ(ready, 2);
}

TEST_F(RemoteConfigTest, AFreshFetchAnswersFromTheCacheAndFetchesInFlightAreJoined)
{
	RemoteConfigOptions options;
	options.script = ScriptedFetch{ScriptedFetchOutcome::Success, {{"coins", "1"}}};
	Make(options);
	// No drain between the two calls, so the second joins the fetch in flight; both callbacks are
	// still answered.
	StartFetch();
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 2u);

	// From here a real fetch would fail, so an answer without a fault proves that the cache was
	// used.
	client->SetScript(ScriptedFetch{ScriptedFetchOutcome::Failure, {}});
	RunSeconds(60.0);
	// The last fetch is 60 s old, well inside the 3600 s expiry. Its time stays 1000.0 below
	// because no new fetch took place.
	StartFetch(3600.0);
	queue.Drain();
	ASSERT_EQ(tasks.size(), 3u);
	EXPECT_FALSE(tasks[2].faulted);
	EXPECT_EQ(client->LastFetchStatus().time, 1000.0);
	EXPECT_EQ(client->GetString("coins"), "1");
}

TEST(RemoteConfigParse, CrlfReadsLikeLfAndNonTextValuesKeepTheirJson)
{
	const auto lf = engine::RemoteConfigClient::ParseServedTexts(
		"{\n\"sheet\": \"a,b\\nc,d\",\n\"config\": {\"k\": [1, 2]},\n\"count\": 5,\n\"on\": true\n}\n");
	// The same content with a UTF-8 byte order mark, CRLF between the members and an escaped CRLF
	// inside the sheet value. Both kinds of line end must come out as LF for the two results to
	// match.
	const auto crlf = engine::RemoteConfigClient::ParseServedTexts(
		"\xEF\xBB\xBF{\r\n\"sheet\": \"a,b\\r\\nc,d\",\r\n\"config\": {\"k\": [1, 2]},\r\n\"count\": 5,\r\n\"on\": true\r\n}\r\n");
	ASSERT_TRUE(lf);
	ASSERT_TRUE(crlf);
	EXPECT_EQ(*lf, *crlf);
	EXPECT_EQ(lf->at("sheet"), "a,b\nc,d");
	// A value that is not a string is kept as compact JSON text, so the space after the comma is
	// gone; a string is kept without its quotes.
	EXPECT_EQ(lf->at("config"), "{\"k\":[1,2]}");
	EXPECT_EQ(lf->at("count"), "5");
	EXPECT_EQ(lf->at("on"), "true");
	// Empty text, two valid JSON texts whose root is not an object, an object left open and a
	// member without its colon are all refused.
	for(const char *bad : {"", "[1, 2]", "\"text\"", "{\"a\": 1", "{\"a\" 1}"})
		EXPECT_FALSE(engine::RemoteConfigClient::ParseServedTexts(bad)) << bad;
}

TEST_F(RemoteConfigTest, AFileSourceIsReadAndAMissingOrDamagedFileFails)
{
	const std::string path = ::testing::TempDir() + "remote_config_test.json";
	{
		std::ofstream out(path, std::ios::binary);
		out << "{\r\n\"speed\": \"3\"\r\n}\r\n";
	}
	RemoteConfigOptions options;
	options.source = path;
	Make(options);
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_FALSE(tasks[0].faulted);
	EXPECT_EQ(client->GetString("speed"), "3");

	// The null entry stands for a missing file: the old file is removed and nothing is written.
	// The second entry puts unreadable text in its place.
	for(const char *text : {static_cast<const char *>(nullptr), "not json"})
	{
		std::remove(path.c_str());
		if(text)
			std::ofstream(path, std::ios::binary) << text;
		StartFetch();
		queue.Drain();
		EXPECT_TRUE(tasks.back().faulted);
		EXPECT_EQ(client->LastFetchStatus().state, FetchState::Error);
		EXPECT_EQ(client->GetString("speed"), "3") << "a failed fetch keeps the last fetched texts";
	}
	std::remove(path.c_str());
}

TEST_F(RemoteConfigTest, AUrlSourceIsFetchedOverHttp)
{
	// Declared before http, so it is destroyed after it and still runs while the HTTP client shuts
	// down.
	test::LoopbackServer server([](httplib::Server &routes) {
		routes.Get("/config", [](const httplib::Request &, httplib::Response &res) {
			res.set_content("{\"coins\": \"250\", \"levels\": {\"max\": 40}}", "application/json");
		});
	});
	engine::HttpClient http(queue);
	RemoteConfigOptions options;
	options.source = server.Url("/config");
	Make(options, &http);
	StartFetch();
	// The answer crosses a real socket, so a single drain could come too early; this keeps
	// draining until the callback has run.
	EXPECT_TRUE(test::DrainUntil(queue, [&] { return !tasks.empty(); }));
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_FALSE(tasks[0].faulted);
	EXPECT_EQ(client->GetString("coins"), "250");
	EXPECT_EQ(client->GetString("levels"), "{\"max\":40}");

	// A new client on the same queue, this time without defaults. The tasks list carries over from
	// the first client, hence the wait for a second entry.
	client.emplace(queue, &http, [this] { return now; }, RemoteConfigOptions{server.Url("/missing")});
	StartFetch();
	EXPECT_TRUE(test::DrainUntil(queue, [&] { return tasks.size() == 2; }));
	EXPECT_TRUE(tasks[1].faulted);
	EXPECT_EQ(client->LastFetchStatus().state, FetchState::Error);
}

TEST_F(RemoteConfigTest, OfflineNothingIsFetchedAndTheFetchFailsAtOnce)
{
	// Counts the requests that reach the handler. The server would give a usable answer, so coins
	// staying at 100 with a count of 0 shows that nothing was sent.
	int requests = 0;
	test::LoopbackServer server([&requests](httplib::Server &routes) {
		routes.Get("/config", [&requests](const httplib::Request &, httplib::Response &res) {
			++requests;
			res.set_content("{\"coins\": \"250\"}", "application/json");
		});
	});
	engine::HttpClient http(queue);
	RemoteConfigOptions options;
	options.source = server.Url("/config");
	options.offline = true;
	Make(options, &http);
	StartFetch();
	queue.Drain();
	ASSERT_EQ(tasks.size(), 1u);
	EXPECT_TRUE(tasks[0].faulted);
	EXPECT_EQ(client->GetString("coins"), "100");
	EXPECT_EQ(requests, 0);
}

TEST_F(RemoteConfigTest, ServedTextsNestedTooDeepAreRefused)
{
	// This text is unclosed as well as deep; the next one is well formed, so its depth alone
	// refuses it. Counting the outer object, 201 levels are refused and 101 accepted, so the limit
	// lies between. Brackets inside a string, as in b, are text and not nesting.
	EXPECT_FALSE(engine::RemoteConfigClient::ParseServedTexts("{\"a\":" + std::string(160000, '[')));
	EXPECT_FALSE(engine::RemoteConfigClient::ParseServedTexts(
		"{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}"));
	EXPECT_TRUE(engine::RemoteConfigClient::ParseServedTexts(
		"{\"a\":" + std::string(100, '[') + std::string(100, ']') + ",\"b\":\"[[[[\"}"));
}

} // namespace
