#include "engine/platform/RemoteConfigClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/data/JsonText.h"
#include "engine/platform/HttpClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string NormaliseLineEnds(std::string text)
{
	std::string out;
	out.reserve(text.size());
	// A CR is dropped only directly before an LF; a lone CR stays in the text.
	for(size_t i = 0; i < text.size(); ++i)
		if(!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
			out.push_back(text[i]);
	return out;
}

std::optional<std::string> ReadWholeFile(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	if(!in)
		return std::nullopt;
	std::ostringstream text;
	// For an empty file this insertion sets the fail bit on text, not on in, so the result is an
	// empty string rather than none.
	text << in.rdbuf();
	if(in.bad())
		return std::nullopt;
	return text.str();
}

bool LooksLikeUrl(std::string_view source)
{
	return source.find("://") != std::string_view::npos;
}

} // namespace

RemoteConfigClient::RemoteConfigClient(MainThreadQueue &queue, HttpClient *http, RealSecondsSource now,
	RemoteConfigOptions options)
	: queue(queue), http(http), now(now ? std::move(now) : SystemRealSeconds()), options(std::move(options))
{
	// The parameters now and options hide the members and have been moved from, so the members are
	// reached through this.
	createdAt = this->now();
	// A zero, negative or NaN delay fails the comparison, which makes the service ready at once.
	if(this->options.readiness == RemoteReadiness::Ready
		|| (this->options.readiness == RemoteReadiness::ReadyAfter && !(this->options.readyAfterSeconds > 0.0)))
		ready = true;
}

// Fetch callers get a task that is canceled and completed but not faulted, while callbacks still
// waiting for readiness are dropped. The queue must still exist at this point.
RemoteConfigClient::~RemoteConfigClient()
{
	// A fetch still running when the service goes away still answers its callers once.
	for(auto &waiter : fetchWaiters)
		PostTask(std::move(waiter), FetchTask{true, false, true});
}

void RemoteConfigClient::Initialise(std::function<void()> onReady)
{
	if(!onReady)
		return;
	if(ready)
		queue.Post(std::move(onReady));
	else
		readyWaiters.push_back(std::move(onReady));
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> values)
{
	defaults.clear();
	for(auto &[key, text] : values)
		defaults.emplace(key, std::move(text));
}

// StartSource reads the script, so a change also affects a running fetch whose source has not
// started yet.
void RemoteConfigClient::SetScript(std::optional<ScriptedFetch> script)
{
	options.script = std::move(script);
}

std::string RemoteConfigClient::GetString(std::string_view key) const
{
	// A key fetched with an empty text returns that text and hides the default.
	if(auto it = fetched.find(key); it != fetched.end())
		return it->second;
	if(auto it = defaults.find(key); it != defaults.end())
		return it->second;
	return {};
}

void RemoteConfigClient::Fetch(double cacheExpirySeconds, std::function<void(FetchTask)> onDone)
{
	const double t = now();
	// A caller that joins a running fetch shares its result and deadline; its own
	// cacheExpirySeconds is not looked at.
	if(fetchId != 0)
	{
		fetchWaiters.push_back(std::move(onDone));
		return;
	}
	// With a success at 100 and an expiry of 60, a call at 159 is answered from the cache and one
	// at 160 is not. This comes before the throttle check, so a young enough result is served even
	// while throttled.
	if(lastSuccess && t - *lastSuccess < cacheExpirySeconds)
	{
		PostTask(std::move(onDone), FetchTask{false, false, true});
		return;
	}
	if(status.state == FetchState::Throttled && t < status.throttledEndTime)
	{
		PostTask(std::move(onDone), FetchTask{false, true, true});
		return;
	}
	// Ids come from a counter that is not reset between fetches, so a late answer cannot be
	// mistaken for one to the present fetch.
	fetchId = ++lastFetchId;
	fetchWaiters.push_back(std::move(onDone));
	sourceStarted = false;
	timeoutPosted = false;
	// The time spent waiting for readiness counts against this deadline, and a negative time-out
	// acts as zero.
	deadline = t + std::max(0.0, options.fetchTimeoutSeconds);
	status.state = FetchState::Pending;
	if(ready)
		StartSource();
}

void RemoteConfigClient::Update()
{
	const double t = now();
	if(!ready && options.readiness == RemoteReadiness::ReadyAfter && t - createdAt >= options.readyAfterSeconds)
		BecomeReady();
	if(fetchId == 0)
		return;
	// Picks up a fetch that was requested before the service was ready.
	if(ready && !sourceStarted)
		StartSource();
	// The flag keeps later frames from posting the time-out again while the first one is still
	// queued.
	if(!timeoutPosted && t >= deadline)
	{
		timeoutPosted = true;
		PostFinish(fetchId, Outcome{FetchState::Error, {}, 0.0, "timed out"});
	}
}

void RemoteConfigClient::BecomeReady()
{
	ready = true;
	for(auto &waiter : readyWaiters)
		queue.Post(std::move(waiter));
	readyWaiters.clear();
}

void RemoteConfigClient::StartSource()
{
	sourceStarted = true;
	const uint64_t id = fetchId;
	if(options.offline)
	{
		PostFinish(id, Outcome{FetchState::Error, {}, 0.0, "offline: nothing is fetched"});
		return;
	}
	if(options.script)
	{
		const ScriptedFetch &script = *options.script;
		switch(script.outcome)
		{
			case ScriptedFetchOutcome::Success:
				PostFinish(id, Outcome{FetchState::Success, script.texts, 0.0, {}});
				break;
			case ScriptedFetchOutcome::Failure:
				PostFinish(id, Outcome{FetchState::Error, {}, 0.0, "scripted failure"});
				break;
			case ScriptedFetchOutcome::Throttled:
				PostFinish(id, Outcome{FetchState::Throttled, {}, script.throttleSeconds, "throttled"});
				break;
			case ScriptedFetchOutcome::Pending:
				break;  // only the time-out ends it
		}
		return;
	}
	const std::string &source = options.source;
	if(source.empty())
	{
		PostFinish(id, Outcome{FetchState::Success, {}, 0.0, {}});
		return;
	}
	if(!LooksLikeUrl(source))
	{
		std::optional<std::string> body = ReadWholeFile(source);
		PostFinish(id, body ? FromBody(*body, source) : Outcome{FetchState::Error, {}, 0.0, "cannot read " + source});
		return;
	}
	if(!HttpClient::IsAllowedUrl(source) || !http)
	{
		PostFinish(id, Outcome{FetchState::Error, {}, 0.0, "no way to fetch " + source});
		return;
	}
	std::weak_ptr<int> alive = lifetime;
	http->Get(source, std::max(0.1, deadline - now()), [this, alive, id](HttpResult result) {
		if(alive.expired())
			return;
		if(!result.Ok())
		{
			const std::string why = result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error;
			Finish(id, Outcome{FetchState::Error, {}, 0.0, why});
			return;
		}
		Finish(id, FromBody(result.body, options.source));
	});
}

void RemoteConfigClient::PostFinish(uint64_t id, Outcome outcome)
{
	// Every result lands in a queue drain, so the state changes and the callbacks run
	// together and never inside Fetch or Update.
	std::weak_ptr<int> alive = lifetime;
	queue.Post([this, alive, id, outcome = std::move(outcome)]() mutable {
		if(!alive.expired())
			Finish(id, std::move(outcome));
	});
}

void RemoteConfigClient::Finish(uint64_t id, Outcome outcome)
{
	// A late answer of a fetch that already timed out (or the other way round) is dropped.
	if(id == 0 || id != fetchId)
		return;
	// Cleared before the waiters run, so that a waiter calling Fetch can start a new fetch instead
	// of joining this finished one.
	fetchId = 0;
	const double t = now();
	// Starts out faulted and completed; only the success case clears the fault.
	FetchTask task{false, true, true};
	switch(outcome.state)
	{
		case FetchState::Success:
			// The new texts replace the old set rather than merging, so a key no longer served
			// falls back to its default.
			fetched.clear();
			for(auto &[key, text] : outcome.texts)
				fetched.emplace(key, std::move(text));
			status = FetchStatus{FetchState::Success, t, 0.0};
			lastSuccess = t;
			task.faulted = false;
			Log::Info("remote configuration: fetched " + std::to_string(fetched.size()) + " values");
			break;
		case FetchState::Throttled:
			status.state = FetchState::Throttled;
			// Throttled at 100 for 60 seconds, Fetch starts no source before 160. Only the state
			// and this end time change, so status.time keeps the last success.
			status.throttledEndTime = t + std::max(0.0, outcome.throttleSeconds);
			Log::Warning("remote configuration: fetch throttled");
			break;
		default:
			status.state = FetchState::Error;
			Log::Warning("remote configuration: fetch failed: " + outcome.reason);
			break;
	}
	std::vector<std::function<void(FetchTask)>> waiters;
	// Waiters may call Fetch, which appends to fetchWaiters; looping over a separate vector keeps
	// that from disturbing the iteration.
	waiters.swap(fetchWaiters);
	for(auto &waiter : waiters)
		if(waiter)
			waiter(task);
}

// The posted task captures the callback and the result but not the client, which is why the
// destructor can use it. An empty callback is ignored.
void RemoteConfigClient::PostTask(std::function<void(FetchTask)> onDone, FetchTask task)
{
	if(onDone)
		queue.Post([onDone = std::move(onDone), task] { onDone(task); });
}

RemoteConfigClient::Outcome RemoteConfigClient::FromBody(std::string_view body, std::string_view where)
{
	std::optional<std::map<std::string, std::string>> texts = ParseServedTexts(body);
	if(!texts)
		return Outcome{FetchState::Error, {}, 0.0, std::string(where) + " is not one JSON object"};
	return Outcome{FetchState::Success, std::move(*texts), 0.0, {}};
}

std::optional<std::map<std::string, std::string>> RemoteConfigClient::ParseServedTexts(std::string_view body)
{
	if(body.substr(0, 3) == "\xEF\xBB\xBF")
		body.remove_prefix(3);
	if(std::string depthError; !JsonText::CheckDepth(body, "remote configuration", depthError))
	{
		Log::Warning(depthError);
		return std::nullopt;
	}
	const nlohmann::json doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
	if(doc.is_discarded() || !doc.is_object())
		return std::nullopt;
	std::map<std::string, std::string> texts;
	for(const auto &[key, value] : doc.items())
	{
		std::string text = value.is_string() ? value.get<std::string>()
			: value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
		texts.emplace(key, NormaliseLineEnds(std::move(text)));
	}
	return texts;
}

} // namespace engine
