/*
 * Builds the analytics and attribution backends from the settings and the platform services, then
 * passes events on to them. Named events and attribution tokens both end in FanOut, which walks
 * one list of backends and turns a false result or an exception into a log line. App signals take
 * the same path, with the away flag pairing departures with a return. Without platform services no
 * backend is created here, yet start-up still runs to its end.
 */
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "game/data/GameData.h"
#include "game/store/AttributionCredentials.h"
#include "game/store/HubAnalytic.h"
#include "game/store/HubAttributionAnalytic.h"

#include <exception>
#include <optional>

namespace game {

TrackingManager::TrackingManager() : TrackingManager(TrackingConfig::ReadAsset())
{
}

TrackingManager::TrackingManager(TrackingConfig config) : config(std::move(config))
{
}

void TrackingManager::OnCreate()
{
	// Only the published service reports spends.
	if(GameData::IsInstanceValid() && TryGet() == this)
		GameData::I().trackSpend = [this](std::string_view event, const engine::AnalyticsParams &params) {
			TrackEvent(event, params);
		};
	platform = engine::PlatformServices::Of(GetEngine());
	if(!platform)
	{
		engine::Log::Once("tracking-no-platform", engine::LogLevel::Error,
			"TrackingManager: the platform services are not registered; analytics events go nowhere");
	}
	else
	{
		if(config.attribution)
		{
			const AttributionCredentials credentials = AttributionCredentials::Read(platform->Files());
			// Incomplete credentials only warn; the backend is still created, initialised and
			// added.
			if(!credentials.Complete())
				engine::Log::Warning(std::string("TrackingManager: attribution is on but ")
					+ std::string(AttributionCredentials::kFileName)
					+ " in the save folder lacks a key or a secret; attribution events are refused");
			auto backend = std::make_shared<HubAttributionAnalytic>(platform->Analytics());
			backend->Init({credentials.key, credentials.secret});
			limitedAnalytics.push_back(std::move(backend));
		}
		// The callback holds a raw this, so OnDestroy has to disconnect it.
		lifecycle = platform->Lifecycle().Subscribe([this](engine::AppSignal signal) { OnAppSignal(signal); });
	}
	InitTracking();
}

void TrackingManager::OnDestroy()
{
	// An instance that is not the published one must leave the hook alone, or it would cut off the
	// spends of the one that is.
	if(GameData::IsInstanceValid() && TryGet() == this)
		GameData::I().trackSpend = {};
	lifecycle.Disconnect();
	analytics.clear();
	limitedAnalytics.clear();
}

void TrackingManager::InitTracking()
{
	// Clearing first keeps a second call from doubling the backend. The attribution list is left
	// alone because OnCreate fills it.
	analytics.clear();
	if(config.analytics && platform)
	{
		auto backend = std::make_shared<HubAnalytic>(platform->Analytics(), &platform->RemoteConfig());
		analytics.push_back(backend);
		backend->Init({});
	}
	// Set even with analytics off or no platform, so it tells that set-up ran, not that a backend
	// exists.
	isInited = true;
}

template<class Call>
void TrackingManager::FanOut(const Backends &backends, std::string_view what, Call &&call)
{
	// Over a copy: a backend may be added or removed by whatever an event sets off.
	const Backends snapshot = backends;
	// The snapshot shares ownership, so a backend that gets removed from the list during its own
	// call stays alive until the loop is done.
	for(const auto &backend : snapshot)
	{
		if(!backend)
			continue;
		// Stays empty on success. It is tested before the name is entered in failedBackends, since
		// a name entered by a success would silence that backend's first real failure.
		std::optional<std::string> why;
		try
		{
			if(!call(*backend))
				why = "refused";
		}
		catch(const std::exception &e)
		{
			why = std::string("threw: ") + e.what();
		}
		catch(...)
		{
			why = "threw";
		}
		// Once per backend: a broken one would otherwise log on every event.
		if(why && failedBackends.emplace(backend->Name()).second)
			engine::Log::Error("TrackingManager: backend " + std::string(backend->Name()) + " " + *why + " on "
				+ std::string(what) + "; further failures of it are not logged");
	}
}

void TrackingManager::TrackEvent(std::string_view name)
{
	FanOut(analytics, name, [name](IAnalytic &backend) { return backend.TrackEvent(name); });
}

void TrackingManager::TrackEvent(std::string_view name, const AnalyticParams &parameters)
{
	FanOut(analytics, name, [&](IAnalytic &backend) { return backend.TrackEvent(name, parameters); });
}

void TrackingManager::TrackAjustEvent(std::string_view token)
{
	FanOut(limitedAnalytics, token, [token](IAnalytic &backend) { return backend.TrackEvent(token); });
}

void TrackingManager::TrackAjustEvent(AdjustEvent event)
{
	const std::string_view token = config.tokens.Get(event);
	if(token.empty())
	{
		// The key carries the action's name, so a warning about one action does not hide the
		// missing token of another.
		engine::Log::Once("tracking-no-token:" + std::string(EnumName(event)), engine::LogLevel::Warning,
			"TrackingManager: no attribution token for " + std::string(EnumName(event)) + "; nothing is sent");
		return;
	}
	TrackAjustEvent(token);
}

void TrackingManager::OnAppSignal(engine::AppSignal signal)
{
	// A return from the background may come as a resume, a focus gain or both; the player
	// came back once, so "app_back" is sent once per "app_left" or "app_ignore".
	const auto pauseAll = [this](bool paused) {
		for(const Backends *list : {&analytics, &limitedAnalytics})
			FanOut(*list, paused ? "pause" : "resume", [paused](IAnalytic &backend) {
				backend.ApplicationOnPause(paused);
				// The pause call gives no result to pass on, so only an exception counts as a
				// failure here.
				return true;
			});
	};
	switch(signal)
	{
		case engine::AppSignal::Pause:
			// Sent before pauseAll so that backends get it while still running; a resume works in
			// reverse and wakes them before "app_back".
			TrackEvent("app_left");
			away = true;
			pauseAll(true);
			// A paused app may be killed before another frame end writes the file.
			if(platform)
				platform->Analytics().Flush();
			break;
		case engine::AppSignal::FocusLost:
			TrackEvent("app_ignore");
			away = true;
			break;
		case engine::AppSignal::Resume:
		case engine::AppSignal::FocusGained:
			// FocusLost does not pause the backends, so FocusGained has nothing to resume.
			if(signal == engine::AppSignal::Resume)
				pauseAll(false);
			// For FocusLost, Pause, Resume, FocusGained the events are "app_ignore", "app_left"
			// and, at Resume, "app_back"; FocusGained then finds away false and sends nothing.
			if(away)
			{
				away = false;
				TrackEvent("app_back");
			}
			break;
	}
}

} // namespace game
