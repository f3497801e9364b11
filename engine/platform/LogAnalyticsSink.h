#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/AttributionSink.h"

namespace engine {

// Writes every analytics event and attribution token as an info line of the platform
// log ("analytics: level_start level=3"), for development runs.
class LogAnalyticsSink : public AnalyticsSink, public AttributionSink {
public:
	std::string_view Name() const override { return "log"; }
	bool Track(std::string_view event, const AnalyticsParams &params) override;
	bool Track(std::string_view token) override;
};

} // namespace engine
