/*
 * Fetches http and https URLs with libcurl, either on a small pool of worker threads or on the
 * calling thread. A queued request is appended to a deque under the mutex, taken by a worker, run
 * by one shared transfer routine and answered by posting its callback to the main-thread queue.
 * The mutex guards the deque, the thread list, the idle count and the stop flag; the cancel flag
 * is atomic because running transfers poll it without the lock.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MathUtil.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

const char *const kCancelled = "cancelled";

void GlobalInitOnce()
{
	// curl_global_init is not thread-safe, so it runs once for the process and is
	// never undone: other code in the process may still be using libcurl at exit.
	static std::once_flag once;
	std::call_once(once, [] {
		if(curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
			Log::Error("HTTP: libcurl could not be initialised");
	});
}

struct Transfer {
	std::string body;
	bool tooLarge = false;
	const std::atomic<bool> *cancel = nullptr;
};

// Called by libcurl for each piece of the body, so the limit is checked before appending and the
// buffer never passes 32 MiB (32u << 20 = 33554432 bytes). A body of exactly that size still
// passes.
size_t OnBody(char *data, size_t size, size_t count, void *user)
{
	auto *transfer = static_cast<Transfer *>(user);
	const size_t bytes = size * count;
	if(transfer->body.size() + bytes > HttpClient::kMaxBodyBytes)
	{
		transfer->tooLarge = true;
		return 0;  // makes libcurl stop with a write error
	}
	transfer->body.append(data, bytes);
	return bytes;
}

// A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
// cancelled. A blocking fetch has no flag and so is never stopped here.
int OnProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
	const auto *transfer = static_cast<const Transfer *>(user);
	return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

long TimeoutMillis(double seconds)
{
	if(!std::isfinite(seconds) || seconds <= 0.0)
		seconds = HttpClient::kDefaultTimeoutSeconds;
	// libcurl reads a time-out of 0 as no limit, so a tiny value is raised to one: 0.0004 s gives
	// 0.4 ms, truncated to 0, then 1.
	return static_cast<long>(std::max<int64_t>(1, TruncToInt64(seconds * 1000.0)));
}

HttpResult Perform(const std::string &url, double timeoutSeconds, const std::atomic<bool> *cancel)
{
	HttpResult result;
	if(!HttpClient::IsAllowedUrl(url))
	{
		result.error = "only http and https URLs are fetched";
		return result;
	}
	GlobalInitOnce();
	CURL *easy = curl_easy_init();
	if(!easy)
	{
		result.error = "could not start a transfer";
		return result;
	}
	Transfer transfer;
	transfer.cancel = cancel;
	// Starts empty because libcurl may leave it untouched; the last branch below tests its first
	// character.
	char errorText[CURL_ERROR_SIZE] = {};
	const long timeout = TimeoutMillis(timeoutSeconds);
	curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
	// Refuses file://, ftp:// and the rest even when a server redirects there.
	curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
	curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
	curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
	curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
	curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
	// Signals cannot be used for time-outs on worker threads.
	curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
	// A proxy set in the environment must not swallow loopback requests.
	curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
	curl_easy_setopt(easy, CURLOPT_USERAGENT, "squadfall/" SQUADFALL_VERSION);
	curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
	curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
	// Progress callbacks are off by default; without this OnProgress would not run and a cancel
	// could not reach the transfer.
	curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
	curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
	curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
	curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

	const CURLcode code = curl_easy_perform(easy);
	// An error status such as 404 still counts as success here. On failure the status stays 0 and
	// a partly received body is discarded.
	if(code == CURLE_OK)
	{
		long status = 0;
		curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
		result.status = static_cast<int>(status);
		result.body = std::move(transfer.body);
	}
	else if(code == CURLE_ABORTED_BY_CALLBACK)
		result.error = kCancelled;
	else if(code == CURLE_OPERATION_TIMEDOUT)
		result.error = "timed out";
	else if(transfer.tooLarge)
		result.error = "response too large";
	else if(code == CURLE_COULDNT_CONNECT)
		result.error = std::string("could not connect: ") + errorText;
	else
		result.error = std::string(curl_easy_strerror(code)) + (errorText[0] ? std::string(": ") + errorText : "");
	curl_easy_cleanup(easy);
	return result;
}

} // namespace

HttpClient::HttpClient(MainThreadQueue &queue, int maxWorkers)
	: queue(queue), maxWorkers(std::clamp(maxWorkers, 1, kMaxWorkers))
{
}

HttpClient::~HttpClient()
{
	Shutdown();
}

bool HttpClient::IsAllowedUrl(std::string_view url)
{
	auto startsWith = [url](std::string_view prefix) {
		if(url.size() <= prefix.size())
			return false;
		for(size_t i = 0; i < prefix.size(); ++i)
			if(std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
				return false;
		return true;
	};
	return startsWith("http://") || startsWith("https://");
}

void HttpClient::Get(std::string url, double timeoutSeconds, std::function<void(HttpResult)> onDone)
{
	if(!IsAllowedUrl(url))
	{
		Log::Warning("HTTP: refused a URL that is not http or https");
		Complete(std::move(onDone), HttpResult{0, {}, "only http and https URLs are fetched"});
		return;
	}
	{
		std::lock_guard lock(mutex);
		if(!stopping)
		{
			// With one idle worker, a first request starts no thread (1 < 1 is false); a second
			// one queued before that worker wakes does (1 < 2), if the limit allows.
			waiting.push_back({std::move(url), timeoutSeconds, std::move(onDone)});
			// A new thread only when no free one is left for this request; the pool
			// never grows past its limit.
			if(idleWorkers < static_cast<int>(waiting.size()) && static_cast<int>(workers.size()) < maxWorkers)
				workers.emplace_back(&HttpClient::WorkerLoop, this);
			wake.notify_one();
			return;
		}
	}
	Complete(std::move(onDone), HttpResult{0, {}, kCancelled});
}

HttpResult HttpClient::GetBlocking(std::string_view url, double timeoutSeconds)
{
	return Perform(std::string(url), timeoutSeconds, nullptr);
}

void HttpClient::Shutdown()
{
	// Both containers are emptied under the lock and handled after it: a worker needs the mutex to
	// leave its wait, so joining while holding it would deadlock. A second call finds them empty
	// and has nothing left to complete or join.
	std::deque<Request> dropped;
	std::vector<std::thread> joining;
	{
		std::lock_guard lock(mutex);
		stopping = true;
		cancelTransfers = true;
		dropped.swap(waiting);
		joining.swap(workers);
	}
	wake.notify_all();
	for(Request &request : dropped)
		Complete(std::move(request.onDone), HttpResult{0, {}, kCancelled});
	for(std::thread &worker : joining)
		worker.join();
}

int HttpClient::WorkerCount() const
{
	std::lock_guard lock(mutex);
	return static_cast<int>(workers.size());
}

void HttpClient::WorkerLoop()
{
	for(;;)
	{
		Request request;
		{
			std::unique_lock lock(mutex);
			++idleWorkers;
			wake.wait(lock, [this] { return stopping || !waiting.empty(); });
			--idleWorkers;
			if(stopping)
				return;
			request = std::move(waiting.front());
			waiting.pop_front();
		}
		HttpResult result = Perform(request.url, request.timeoutSeconds, &cancelTransfers);
		Complete(std::move(request.onDone), std::move(result));
	}
}

void HttpClient::Complete(std::function<void(HttpResult)> onDone, HttpResult result)
{
	if(!onDone)
		return;
	// The closure does not capture the client, so it can still run after the client is gone.
	queue.Post([onDone = std::move(onDone), result = std::move(result)]() mutable { onDone(std::move(result)); });
}

} // namespace engine
