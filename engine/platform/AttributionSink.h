#pragma once

#include <string_view>

namespace engine {

// An install-attribution back end: receives the game's attribution event tokens
// through the AnalyticsHub, which survives a sink that fails or throws.
class AttributionSink {
public:
	virtual ~AttributionSink() = default;

	virtual std::string_view Name() const = 0;
	virtual bool Track(std::string_view token) = 0;
};

} // namespace engine
