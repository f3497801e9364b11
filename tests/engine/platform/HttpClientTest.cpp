/*
 * Tests HttpClient against a real loopback server. Get transfers on a worker and hands its result
 * to a MainThreadQueue, so a callback runs when the test drains the queue, while GetBlocking
 * returns the result directly. GetOnce wraps the start, the drain and the once-only checks for a
 * single request; later tests start many together to look at the worker limit and at shutdown.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

// A bound socket that never listens: connecting to its port is refused, and holding it
// open keeps another process from taking the port meanwhile.
class RefusingPort {
public:
	RefusingPort()
	{
		fd = ::socket(AF_INET, SOCK_STREAM, 0);
		// The zeroed address leaves the port at 0, which lets the system pick a free one;
		// getsockname then tells which.
		sockaddr_in address{};
		address.sin_family = AF_INET;
		address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
		socklen_t length = sizeof(address);
		::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
		port = ntohs(address.sin_port);
	}
	~RefusingPort() { ::close(fd); }
	std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
	int fd = -1;
	int port = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
	void SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	// One Get; checks that nothing is delivered inside the call and exactly once after.
	engine::HttpResult GetOnce(const std::string &url, double timeout)
	{
		std::vector<engine::HttpResult> results;
		std::thread::id deliveredOn;
		// The callback refers to locals of this function, so timeout has to stay well below
		// DrainUntil's ten-second limit.
		client.Get(url, timeout, [&](engine::HttpResult result) {
			deliveredOn = std::this_thread::get_id();
			results.push_back(std::move(result));
		});
		EXPECT_TRUE(results.empty()) << "delivered inside Get";
		EXPECT_TRUE(test::DrainUntil(queue, [&] { return !results.empty(); }));
		// Brings out a second delivery, should one be waiting, before the count is checked.
		queue.Drain();
		EXPECT_EQ(results.size(), 1u);
		EXPECT_EQ(deliveredOn, std::this_thread::get_id());
		return results.empty() ? engine::HttpResult{} : results.front();
	}

	test::LoopbackServer server;
	engine::MainThreadQueue queue;
	// Declared last and so destroyed first, while the queue it posts to still exists.
	engine::HttpClient client{queue};
};

TEST_F(HttpClientTest, EachOutcomeIsDeliveredOnceOnTheMainThread)
{
	RefusingPort refusing;
	struct Case {
		const char *name;
		std::string url;
		int status;
		std::string body;
		std::string errorFragment;   // empty: no error
	};
	// An answer from the server is a result without an error, even a 404; a transfer that gets
	// none has status 0 and a text in error. The redirect starts from an allowed URL, so its
	// failure shows that the protocol limit also holds for redirect targets.
	const std::vector<Case> cases = {
		{"ok", server.Url("/hello"), 200, "hello body", ""},
		{"not found", server.Url("/missing"), 404, "no such page", ""},
		{"timed out", server.Url("/slow"), 0, "", "timed out"},
		{"refused", refusing.Url(), 0, "", "could not connect"},
		{"redirect to a file", server.Url("/to-file"), 0, "", "protocol"},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		const engine::HttpResult result = GetOnce(c.url, 0.3);
		EXPECT_EQ(result.status, c.status);
		EXPECT_EQ(result.body, c.body);
		if(c.errorFragment.empty())
			EXPECT_EQ(result.error, "");
		else
			EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
	}
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsAreFetched)
{
	for(const char *url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "", "http://", "/etc/hostname"})
	{
		SCOPED_TRACE(url);
		// A refused URL comes back through the queue like any failed transfer, so callers need no
		// second path for it.
		const engine::HttpResult result = GetOnce(url, 1.0);
		EXPECT_EQ(result.status, 0);
		EXPECT_FALSE(result.error.empty());
		EXPECT_FALSE(client.GetBlocking(url, 1.0).error.empty());
	}
	EXPECT_TRUE(engine::HttpClient::IsAllowedUrl("HTTPS://example.org/"));
}

TEST_F(HttpClientTest, ManyRequestsShareAtMostFourWorkers)
{
	// A plain int will do, as the callbacks run inside a drain on this thread.
	int done = 0;
	for(int i = 0; i < 12; ++i)
		client.Get(server.Url("/hello"), 5.0, [&](engine::HttpResult result) {
			EXPECT_EQ(result.status, 200);
			++done;
		});
	EXPECT_TRUE(test::DrainUntil(queue, [&] { return done == 12; }));
	queue.Drain();
	EXPECT_EQ(done, 12);
	EXPECT_LE(client.WorkerCount(), engine::HttpClient::kMaxWorkers);
	EXPECT_GE(client.WorkerCount(), 1);
}

TEST_F(HttpClientTest, ShutdownCancelsRunningAndWaitingRequestsOnce)
{
	// Six slow requests: four in flight on the workers, two still waiting.
	std::vector<std::string> errors;
	for(int i = 0; i < 6; ++i)
		client.Get(server.Url("/slow"), 30.0, [&](engine::HttpResult result) { errors.push_back(result.error); });
	// Waits for all four workers, so that Shutdown meets running transfers as well as waiting
	// ones. The 30 s time-out is too long to be what ends them.
	EXPECT_TRUE(test::DrainUntil(queue, [&] { return client.WorkerCount() == 4; }, std::chrono::seconds(2)));
	client.Shutdown();
	queue.Drain();
	ASSERT_EQ(errors.size(), 6u);
	for(const std::string &error : errors)
		EXPECT_EQ(error, "cancelled");

	// Once shut down, a request is answered at once (through the queue) as cancelled.
	std::optional<std::string> late;
	client.Get(server.Url("/hello"), 1.0, [&](engine::HttpResult result) { late = result.error; });
	queue.Drain();
	EXPECT_EQ(late, "cancelled");
}

TEST_F(HttpClientTest, BlockingGetAnswersOnTheCallingThread)
{
	const engine::HttpResult result = client.GetBlocking(server.Url("/hello"), 5.0);
	EXPECT_EQ(result.status, 200);
	EXPECT_EQ(result.body, "hello body");
	// An empty queue shows that the result came by return value alone.
	EXPECT_TRUE(queue.Empty());
}

} // namespace
