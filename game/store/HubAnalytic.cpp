/*
 * Writes each event to the log first, then passes it to the hub only if the shared flag is set,
 * which Init does directly or through the client's callback.
 */
#include "game/store/HubAnalytic.h"

#include "engine/platform/AnalyticsHub.h"
#include "engine/platform/RemoteConfigClient.h"

namespace game {

HubAnalytic::HubAnalytic(engine::AnalyticsHub &hub, engine::RemoteConfigClient *remote) : hub(hub), remote(remote)
{
}

void HubAnalytic::Init(const std::vector<std::string> &)
{
	if(!remote)
	{
		*ready = true;
		return;
	}
	remote->Initialise([weak = std::weak_ptr<bool>(ready)] {
		if(auto flag = weak.lock())
			*flag = true;
	});
}

bool HubAnalytic::TrackEvent(std::string_view name, const AnalyticParams &parameters)
{
	log.Track(name, parameters);
	if(*ready)
		hub.Track(name, parameters);
	// True even before readiness, since false would be logged as a refusal.
	return true;
}

bool HubAnalytic::TrackEvent(std::string_view name) { return TrackEvent(name, {}); }

} // namespace game
