#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue;

// What one GET gave. status is the HTTP status when a response arrived (404 is a
// response, error stays empty); status 0 with a non-empty error when none did
// ("timed out", "cancelled", "could not connect: ...", "only http and https URLs").
struct HttpResult {
	int status = 0;
	std::string body;
	std::string error;

	bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Plain HTTP(S) text downloads for the stats-sheet tool and remote configuration.
// Transfers run on at most four worker threads, started on demand and joined by the
// destructor; every request gets exactly one completion, posted to the main-thread
// queue given at construction (which must outlive the client). Only http and https
// URLs are fetched; redirects may only lead to http or https again.
class HttpClient {
public:
	static constexpr int kMaxWorkers = 4;
	static constexpr double kDefaultTimeoutSeconds = 30.0;
	static constexpr std::size_t kMaxBodyBytes = 32u << 20;

	explicit HttpClient(MainThreadQueue &queue, int maxWorkers = kMaxWorkers);
	// Same as Shutdown().
	~HttpClient();
	HttpClient(const HttpClient &) = delete;
	HttpClient &operator=(const HttpClient &) = delete;

	// Never calls onDone from inside the call, also for a refused URL. A timeout that is
	// not a positive finite number of seconds means kDefaultTimeoutSeconds.
	void Get(std::string url, double timeoutSeconds, std::function<void(HttpResult)> onDone);
	// The same transfer on the calling thread (authoring tools only; never during play).
	HttpResult GetBlocking(std::string_view url, double timeoutSeconds);

	// Stops taking requests, aborts transfers in flight (within about a second) and
	// joins the workers. Every request not finished yet completes with the error
	// "cancelled", posted to the queue like any other completion, so a caller that
	// drains the queue afterwards still sees exactly one completion per request.
	void Shutdown();

	static bool IsAllowedUrl(std::string_view url);
	// Threads started so far (never more than the maximum given at construction).
	int WorkerCount() const;

private:
	struct Request {
		std::string url;
		double timeoutSeconds = kDefaultTimeoutSeconds;
		std::function<void(HttpResult)> onDone;
	};

	void WorkerLoop();
	void Complete(std::function<void(HttpResult)> onDone, HttpResult result);

	MainThreadQueue &queue;
	const int maxWorkers;
	mutable std::mutex mutex;
	std::condition_variable wake;
	std::deque<Request> waiting;
	std::vector<std::thread> workers;
	int idleWorkers = 0;
	bool stopping = false;
	std::atomic<bool> cancelTransfers{false};
};

} // namespace engine
