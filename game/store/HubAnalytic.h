#pragma once

#include "engine/platform/LogAnalyticsSink.h"
#include "game/store/IAnalytic.h"

#include <memory>

namespace engine {
class AnalyticsHub;
class RemoteConfigClient;
}

namespace game {

// The analytics backend: writes every event with its parameters to the log, and hands it
// to the engine's analytics hub (the JSON-lines file in the save folder, test recorders)
// once the remote-services client reports that it is ready. Events before that are only
// logged, never queued. Created by the tracking service; the hub and the client belong
// to the platform services, which outlive every scene object.
class HubAnalytic : public IAnalytic {
public:
	// With no client the backend is ready as soon as it is initialised.
	HubAnalytic(engine::AnalyticsHub &hub, engine::RemoteConfigClient *remote);

	std::string_view Name() const override { return "analytics"; }
	bool InitSuccess() const override { return *ready; }
	// Asks the client to report readiness (shared with the remote configuration).
	void Init(const std::vector<std::string> &arguments) override;
	bool TrackEvent(std::string_view name, const AnalyticParams &parameters) override;
	bool TrackEvent(std::string_view name) override;
	void ApplicationOnPause(bool) override {}

private:
	engine::AnalyticsHub &hub;
	engine::RemoteConfigClient *remote;
	engine::LogAnalyticsSink log;
	// Shared with the readiness callback, which may arrive after this backend is gone.
	std::shared_ptr<bool> ready = std::make_shared<bool>(false);
};

} // namespace game
