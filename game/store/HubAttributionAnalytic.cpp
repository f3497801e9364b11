/*
 * Stores the two credentials at Init and lets name-only events through to the log and the hub only
 * when both are non-empty.
 */
#include "game/store/HubAttributionAnalytic.h"

#include "engine/platform/AnalyticsHub.h"

namespace game {

void HubAttributionAnalytic::Init(const std::vector<std::string> &arguments)
{
	// A short list gives empty strings, which leave the backend refusing.
	key = arguments.size() > 0 ? arguments[0] : std::string();
	secret = arguments.size() > 1 ? arguments[1] : std::string();
	initialised = !key.empty() && !secret.empty();
}

bool HubAttributionAnalytic::TrackEvent(std::string_view, const AnalyticParams &)
{
	return true;
}

bool HubAttributionAnalytic::TrackEvent(std::string_view token)
{
	if(!initialised)
		return false;
	log.Track(token);
	hub.TrackAttribution(token);
	return true;
}

} // namespace game
