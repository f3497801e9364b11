/*
 * Answers from the platform's flag or, when the flag is up and a probe URL is set, from a GET to
 * that URL.
 */
#include "engine/platform/Reachability.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PlatformInfo.h"

namespace engine {

// A URL that is not allowed is stored as empty, which makes Check rely on the flag alone.
Reachability::Reachability(MainThreadQueue &queue, HttpClient &http, PlatformInfo &info, std::string url)
	: queue(queue), http(http), info(info), probeUrl(HttpClient::IsAllowedUrl(url) ? std::move(url) : std::string())
{
}

void Reachability::Check(std::function<void(bool reachable)> done)
{
	if(!info.IsReachable() || probeUrl.empty())
	{
		// Read now, so a change before the queue drains does not alter this answer.
		const bool reachable = info.IsReachable();
		queue.Post([done = std::move(done), reachable] { done(reachable); });
		return;
	}
	// Even a 404 counts as reachable.
	http.Get(probeUrl, kProbeTimeoutSeconds, [done = std::move(done)](HttpResult result) { done(result.status > 0); });
}

} // namespace engine
