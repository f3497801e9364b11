#pragma once

#include "game/store/AdPlaceID.h"

#include "engine/core/Clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Engine;
class SimulatedAds;
enum class AdOutcome;
} // namespace engine

namespace game {

namespace remote {
struct ApiInfor;
}

// The game's only way to the ad network: loads, shows and paces banners, interstitials
// and rewarded ads on the engine's simulated network, reports every step to analytics
// and turns the network's answers into one callback per request. Owned by API for the
// whole run; main thread only.
class MaxManager {
public:
	// Shows the loading overlay, then runs the continuation once it has had its time.
	using LoadingOverlay = std::function<void(std::function<void()> then)>;

	MaxManager(engine::Engine &engine, engine::SimulatedAds &ads);
	~MaxManager();
	MaxManager(const MaxManager &) = delete;
	MaxManager &operator=(const MaxManager &) = delete;

	void SetLoadingOverlay(LoadingOverlay overlay) { loading = std::move(overlay); }
	// Restarts the app-open ad's waiting time whenever an ad shows or closes.
	void SetAppOpenTimerRestart(std::function<void()> restart) { appOpenRestart = std::move(restart); }

	// Settings are read live at each request, so a later remote record applies at once.
	void Init(const remote::ApiInfor &settings);
	bool IsInited() const { return settings != nullptr; }

	void ShowAdsBanner(BannerPosition position, BannerPlaceID place);
	void HideAdsBanner();

	// callback(true) once the interstitial was shown and closed; false at once when none
	// is ready or pacing forbids, or when it could not be shown.
	void ShowAdsInterstitial(std::function<void(bool)> callback, InterPlaceID place);
	bool IsInterstitialShowing() const { return interPending; }

	bool IsRewardAdAvailable() const;
	void LoadRewardVideoAds();
	bool IsRewardPending() const { return rewardPending; }

	// Runs an ad callback; whatever it throws is logged and goes no further.
	static void CallSafely(const std::function<void(bool)> &callback, bool value);
	// callback(earned) exactly once. False (and no callback) while another rewarded
	// request is still open: the caller answers that one itself.
	bool ShowAdsReward(std::function<void(bool)> callback, RewardPlaceID place);

private:
	void Overlay(std::function<void()> then);
	void OnInterstitialDone(engine::AdOutcome outcome);
	void OnRewardDone(engine::AdOutcome outcome);
	void RestartAppOpen();

	engine::Engine &engine;
	engine::SimulatedAds &ads;
	const remote::ApiInfor *settings = nullptr;
	LoadingOverlay loading;
	std::function<void()> appOpenRestart;

	std::optional<engine::Micros> lastInterDisplay;   // game time
	bool interPending = false;
	InterPlaceID interPlace = InterPlaceID::None;
	float scaleBeforeInter = 1.f;
	std::function<void(bool)> interCallback;

	bool rewardPending = false;
	bool rewardEarned = false;
	RewardPlaceID rewardPlace = RewardPlaceID::None;
	std::function<void(bool)> rewardCallback;

	std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace game
