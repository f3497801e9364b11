#pragma once

#include "engine/platform/LogAnalyticsSink.h"
#include "game/store/IAnalytic.h"

#include <string>

namespace engine {
class AnalyticsHub;
}

namespace game {

// The attribution backend: sends each name-only event (an attribution token) to the
// engine's attribution sinks and logs the token; events with parameters do nothing. It
// is initialised with the key and the secret and refuses events until it has both.
// Registered by the tracking service only when the analytics settings say the build has
// one; the hub belongs to the platform services, which outlive every scene object.
class HubAttributionAnalytic : public IAnalytic {
public:
	explicit HubAttributionAnalytic(engine::AnalyticsHub &hub) : hub(hub) {}

	std::string_view Name() const override { return "attribution"; }
	bool InitSuccess() const override { return initialised; }
	// arguments: the key, then the secret. They are kept for the service and never logged.
	void Init(const std::vector<std::string> &arguments) override;
	bool TrackEvent(std::string_view name, const AnalyticParams &parameters) override;
	bool TrackEvent(std::string_view token) override;
	void ApplicationOnPause(bool) override {}

private:
	engine::AnalyticsHub &hub;
	engine::LogAnalyticsSink log;
	std::string key;
	std::string secret;
	bool initialised = false;
};

} // namespace game
