/*
 * Formats events and attribution tokens as info log lines; parameters follow the event name as
 * key=value in their given order, and both overloads return true.
 */
#include "engine/platform/LogAnalyticsSink.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

bool LogAnalyticsSink::Track(std::string_view event, const AnalyticsParams &params)
{
	std::string line = "analytics: " + std::string(event);
	for(const AnalyticsParam &param : params)
		line += " " + param.key + "=" + AnalyticsValueText(param.value);
	Log::Info(line);
	return true;
}

bool LogAnalyticsSink::Track(std::string_view token)
{
	Log::Info("attribution: " + std::string(token));
	return true;
}

} // namespace engine
