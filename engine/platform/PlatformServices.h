#pragma once

#include "engine/platform/AnalyticsHub.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RemoteConfigClient.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/platform/TextStorage.h"
#include "engine/platform/TrackingConsent.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/EngineSystem.h"

#include <memory>
#include <string>

namespace engine {

class Engine;

// What a run's platform services are built from. Tests inject an in-memory file store
// and a fake wall clock; the app gives a save folder and the system clock.
struct PlatformOptions {
	std::string saveFolder;                     // empty: files live in memory only
	std::unique_ptr<WallClock> wallClock;       // none: the system clock
	std::unique_ptr<FileStore> files;           // none: a disk store in saveFolder (or memory)
	bool window = false;                        // ads and purchases wait for the player
	bool analyticsFile = true;                  // "analytics.jsonl" in the save folder
	// The remote configuration's fetch deadline counts the engine's real time (tests that
	// step it by hand) instead of the system's steady clock.
	bool fetchOnEngineClock = false;
};

// The platform stand-ins of one run, owned by the engine as a system: the save folder's
// files and preferences, the wall clock, HTTP, remote configuration, ads, purchases,
// analytics, haptics, review, consent, links and the app-lifecycle signals. It drives
// the ones that need time every frame, writes changed preferences and the analytics
// file at the end of each frame, and saves preferences when the app is paused.
class PlatformServices : public EngineSystem {
public:
	PlatformServices(Engine &engine, PlatformOptions options);
	~PlatformServices() override;

	static PlatformServices *Of(Engine &engine);

	WallClock &Clock() { return *wallClock; }
	FileStore &Files() { return *files; }
	const std::string &InstallId() const { return installId; }
	PreferenceStore &Preferences() { return *preferences; }
	HttpClient &Http() { return *http; }
	RemoteConfigClient &RemoteConfig() { return *remoteConfig; }
	SimulatedAds &Ads() { return *ads; }
	SimulatedStore &Store() { return *store; }
	AnalyticsHub &Analytics() { return analytics; }
	AppLifecycle &Lifecycle() { return lifecycle; }
	Haptics &GetHaptics() { return haptics; }
	ReviewService &Review() { return *review; }
	TrackingConsent &Consent() { return *consent; }
	Links &GetLinks() { return links; }
	PlatformInfo &Info() { return info; }
	Reachability &Network() { return *reachability; }
	double RealSeconds() const;

	void OnPhase(FramePhase phase, const FrameTime &time) override;

private:
	Engine &engine;
	std::string saveFolder;
	std::unique_ptr<WallClock> wallClock;
	std::unique_ptr<FileStore> files;
	std::unique_ptr<TextStorage> textStorage;
	std::string installId;
	std::unique_ptr<PreferenceStore> preferences;
	std::unique_ptr<HttpClient> http;
	std::unique_ptr<RemoteConfigClient> remoteConfig;
	std::unique_ptr<SimulatedAds> ads;
	std::unique_ptr<SimulatedStore> store;
	AnalyticsHub analytics;
	AppLifecycle lifecycle;
	AppLifecycle::Connection pauseSaver;
	Haptics haptics;
	std::unique_ptr<ReviewService> review;
	std::unique_ptr<TrackingConsent> consent;
	Links links;
	PlatformInfo info;
	std::unique_ptr<Reachability> reachability;
};

} // namespace engine
