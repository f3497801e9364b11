/*
 * Sends each event and flush to the analytics sinks and each token to the attribution sinks, in
 * the order they were added. Every such call runs inside Guarded, which turns a false result or an
 * exception into a reason text, so the loop goes on to the next sink. Failed remembers the sink's
 * name and logs its first failure.
 */
#include "engine/platform/AnalyticsHub.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/AttributionSink.h"

#include <exception>
#include <optional>
#include <string>

namespace engine {

namespace {

// Runs one sink call; returns the reason when it failed.
template <class Call>
std::optional<std::string> Guarded(Call &&call)
{
	try
	{
		if(call())
			return std::nullopt;
		return std::string("reported a failure");
	}
	catch(const std::exception &e)
	{
		return std::string("threw: ") + e.what();
	}
	catch(...)
	{
		// Whatever is thrown outside std::exception carries no text to add.
		return std::string("threw");
	}
}

} // namespace

void AnalyticsHub::AddSink(std::shared_ptr<AnalyticsSink> sink)
{
	if(sink)
		sinks.push_back(std::move(sink));
}

void AnalyticsHub::AddAttributionSink(std::shared_ptr<AttributionSink> sink)
{
	if(sink)
		attributionSinks.push_back(std::move(sink));
}

void AnalyticsHub::Track(std::string_view name, const AnalyticsParams &params)
{
	for(const auto &sink : sinks)
		if(auto why = Guarded([&] { return sink->Track(name, params); }))
			Failed(sink->Name(), name, *why);
}

void AnalyticsHub::TrackAttribution(std::string_view token)
{
	for(const auto &sink : attributionSinks)
		if(auto why = Guarded([&] { return sink->Track(token); }))
			Failed(sink->Name(), token, *why);
}

void AnalyticsHub::Flush()
{
	for(const auto &sink : sinks)
		if(auto why = Guarded([&] { return sink->Flush(); }))
			Failed(sink->Name(), "flush", *why);
}

bool AnalyticsHub::HasFailed(std::string_view sinkName) const
{
	// The name is the key: sinks with the same name share one mark and one log line, as does a
	// sink registered in both lists.
	return failedSinks.find(sinkName) != failedSinks.end();
}

void AnalyticsHub::Failed(std::string_view sinkName, std::string_view what, std::string_view why)
{
	// Once per sink: a broken back end would otherwise log on every event of every frame.
	if(!failedSinks.emplace(sinkName).second)
		return;
	Log::Error("analytics: sink " + std::string(sinkName) + " " + std::string(why) + " on " + std::string(what)
		+ "; further failures of it are not logged");
}

} // namespace engine
