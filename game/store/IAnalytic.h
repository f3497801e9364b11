#pragma once

#include "engine/platform/AnalyticsValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Event parameters: text keys to int32, int64, float, double or text values, in the order
// the caller gave them. The value type reaches every backend unchanged.
using AnalyticParams = engine::AnalyticsParams;

// One analytics backend behind the tracking service: an analytics service that takes
// named events with parameters, or an attribution service that takes tokens. Owned by
// the tracking service's lists; called on the main thread only.
class IAnalytic {
public:
	virtual ~IAnalytic() = default;

	// Short name for the tracking service's log lines.
	virtual std::string_view Name() const = 0;
	virtual bool InitSuccess() const = 0;
	virtual void Init(const std::vector<std::string> &arguments) = 0;
	// False when the backend could not take the event; the tracking service logs that
	// once per backend and goes on with the others (so does an exception).
	virtual bool TrackEvent(std::string_view name, const AnalyticParams &parameters) = 0;
	virtual bool TrackEvent(std::string_view name) = 0;
	virtual void ApplicationOnPause(bool paused) = 0;
};

} // namespace game
