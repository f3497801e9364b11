#pragma once

#include "engine/platform/AppLifecycle.h"
#include "engine/scene/Services.h"
#include "game/store/IAnalytic.h"
#include "game/store/TrackingConfig.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PlatformServices;
}

namespace game {

// The service every part of the game reports analytics through. It fans named events
// out to the backends of Analytics and attribution tokens to those of LimitedAnalytics,
// guarding each call so that one failing backend never keeps an event from the others,
// and reports the app leaving and coming back. Lives on the persistent root for the
// whole run and needs the engine's platform services.
class TrackingManager : public engine::SceneService<TrackingManager> {
public:
	using Backends = std::vector<std::shared_ptr<IAnalytic>>;

	// Settings from the shipped analytics file.
	TrackingManager();
	explicit TrackingManager(TrackingConfig config);

	const TrackingConfig &Config() const { return config; }
	Backends &Analytics() { return analytics; }
	Backends &LimitedAnalytics() { return limitedAnalytics; }
	bool IsInited() const { return isInited; }

	// Clears Analytics; when the settings switch analytics on, adds the analytics backend
	// and initialises it with no arguments; then marks the service initialised. Runs when
	// the service is created.
	void InitTracking();

	void TrackEvent(std::string_view name);
	void TrackEvent(std::string_view name, const AnalyticParams &parameters);
	// A name-only event to every attribution backend.
	void TrackAjustEvent(std::string_view token);
	// The running platform's token of that action; a token the settings lack sends nothing.
	void TrackAjustEvent(AdjustEvent event);

protected:
	// Reads the credentials, registers the attribution backend when the build has one,
	// subscribes to the app's pause and focus signals and initialises tracking.
	void OnCreate() override;
	void OnDestroy() override;

private:
	template<class Call>
	void FanOut(const Backends &backends, std::string_view what, Call &&call);
	void OnAppSignal(engine::AppSignal signal);

	TrackingConfig config;
	engine::PlatformServices *platform = nullptr;
	Backends analytics;
	Backends limitedAnalytics;
	bool isInited = false;
	std::set<std::string, std::less<>> failedBackends;
	engine::AppLifecycle::Connection lifecycle;
	bool away = false;   // "app_left" or "app_ignore" was sent and "app_back" not yet
};

} // namespace game
