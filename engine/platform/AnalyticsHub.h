#pragma once

#include "engine/platform/AnalyticsValue.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnalyticsSink;
class AttributionSink;

// Fans every analytics event and attribution token out to all registered sinks. A sink
// that fails or throws is logged once and never keeps the others from their events.
// One per run, owned by the platform services; main thread only.
class AnalyticsHub {
public:
	// A sink may be registered in both lists (one object serving both kinds).
	void AddSink(std::shared_ptr<AnalyticsSink> sink);
	void AddAttributionSink(std::shared_ptr<AttributionSink> sink);

	void Track(std::string_view name, const AnalyticsParams &params = {});
	void TrackAttribution(std::string_view token);
	// Called by the engine at the end of every frame.
	void Flush();

	// Whether this sink has failed at least once.
	bool HasFailed(std::string_view sinkName) const;

private:
	void Failed(std::string_view sinkName, std::string_view what, std::string_view why);

	std::vector<std::shared_ptr<AnalyticsSink>> sinks;
	std::vector<std::shared_ptr<AttributionSink>> attributionSinks;
	std::set<std::string, std::less<>> failedSinks;
};

} // namespace engine
