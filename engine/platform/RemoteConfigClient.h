#pragma once

#include "engine/platform/RealSeconds.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpClient;
class MainThreadQueue;

// How a fetch ended, as the configuration service's task reports it. Every delivered
// task is completed; a failure, time-out or throttle is also faulted.
struct FetchTask {
	bool canceled = false;
	bool faulted = false;
	bool completed = false;
};

enum class FetchState { NoFetchYet, Success, Throttled, Error, Pending };

struct FetchStatus {
	FetchState state = FetchState::NoFetchYet;
	double time = 0.0;               // real seconds of the last successful fetch
	double throttledEndTime = 0.0;   // while Throttled: when fetching is allowed again
};

enum class RemoteReadiness { Ready, ReadyAfter, Never };
enum class ScriptedFetchOutcome { Success, Failure, Throttled, Pending };

// A test's stand-in for the network: what every fetch does instead of reading the source.
// Pending never answers, so the fetch ends by its time-out.
struct ScriptedFetch {
	ScriptedFetchOutcome outcome = ScriptedFetchOutcome::Success;
	std::map<std::string, std::string> texts;
	double throttleSeconds = 60.0;
};

struct RemoteConfigOptions {
	// Empty: shipped defaults only. An http(s) URL or a local file path serving one JSON
	// object of key -> text (non-text values are kept as their JSON text).
	std::string source;
	double fetchTimeoutSeconds = 10.0;                    // real seconds from the Fetch call
	RemoteReadiness readiness = RemoteReadiness::Ready;
	double readyAfterSeconds = 0.0;                       // ReadyAfter: real seconds after construction
	std::optional<ScriptedFetch> script;                  // tests: replaces the source
	bool offline = false;                                 // every fetch fails at once, nothing is read
};

// The remote-configuration service stand-in: defaults set by the game, texts fetched
// from the configured source, and a readiness signal shared by the services that wait
// for it. One per run, owned by the platform services; main thread only. Results are
// posted to the main-thread queue, never delivered inside the call that asked.
class RemoteConfigClient {
public:
	static constexpr const char *kMessagingToken = "sim-messaging-token-0000000000000000";

	// http may be null when the source is not a URL (a URL fetch then fails).
	RemoteConfigClient(MainThreadQueue &queue, HttpClient *http, RealSecondsSource now, RemoteConfigOptions options = {});
	~RemoteConfigClient();
	RemoteConfigClient(const RemoteConfigClient &) = delete;
	RemoteConfigClient &operator=(const RemoteConfigClient &) = delete;

	// onReady is posted once the service is ready (at once if it is); with readiness
	// Never it is never called.
	void Initialise(std::function<void()> onReady);
	bool IsReady() const { return ready; }
	// Replaces the defaults; takes effect at once.
	void SetDefaultsAsync(std::map<std::string, std::string> defaults);
	// Starts a fetch, or joins the one running. A successful fetch younger than
	// cacheExpirySeconds answers from the cache. The fetch waits for readiness, and
	// whatever happens it completes within the fetch time-out (10 s by default) of real
	// time; on success the fetched texts replace the previous ones.
	void Fetch(double cacheExpirySeconds, std::function<void(FetchTask)> onDone);
	FetchStatus LastFetchStatus() const { return status; }
	// The fetched text, else the default, else empty.
	std::string GetString(std::string_view key) const;
	std::string MessagingToken() const { return kMessagingToken; }

	// Called by the engine once per frame: readiness and time-outs follow real time.
	void Update();
	void SetScript(std::optional<ScriptedFetch> script);

	// One JSON object of key -> text; CRLF line ends read as LF. None if it does not parse.
	static std::optional<std::map<std::string, std::string>> ParseServedTexts(std::string_view body);

private:
	struct Outcome {
		FetchState state = FetchState::Error;
		std::map<std::string, std::string> texts;
		double throttleSeconds = 0.0;
		std::string reason;
	};

	void BecomeReady();
	void StartSource();
	void PostFinish(uint64_t fetchId, Outcome outcome);
	void Finish(uint64_t fetchId, Outcome outcome);
	void PostTask(std::function<void(FetchTask)> onDone, FetchTask task);
	static Outcome FromBody(std::string_view body, std::string_view where);

	MainThreadQueue &queue;
	HttpClient *http;
	RealSecondsSource now;
	RemoteConfigOptions options;
	double createdAt = 0.0;
	bool ready = false;
	std::vector<std::function<void()>> readyWaiters;
	std::map<std::string, std::string, std::less<>> defaults;
	std::map<std::string, std::string, std::less<>> fetched;
	FetchStatus status;
	std::optional<double> lastSuccess;

	uint64_t fetchId = 0;          // of the running fetch; 0 when none runs
	uint64_t lastFetchId = 0;
	bool sourceStarted = false;
	bool timeoutPosted = false;
	double deadline = 0.0;
	std::vector<std::function<void(FetchTask)>> fetchWaiters;
	std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace engine
