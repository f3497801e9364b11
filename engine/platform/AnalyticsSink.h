#pragma once

#include "engine/platform/AnalyticsValue.h"

#include <string_view>

namespace engine {

// One analytics back end. The AnalyticsHub calls every sink with every event; a sink
// reports a failure by returning false (or by throwing, which the hub also survives).
class AnalyticsSink {
public:
	virtual ~AnalyticsSink() = default;

	// Short name for the hub's log lines.
	virtual std::string_view Name() const = 0;
	virtual bool Track(std::string_view name, const AnalyticsParams &params) = 0;
	// Called by the engine at the end of every frame; buffered sinks write here.
	virtual bool Flush() { return true; }
};

} // namespace engine
