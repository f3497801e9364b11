/*
 * Carries each full-screen ad request from the loading overlay through the network's show to one
 * callback, with at most one interstitial and one rewarded ad open at a time. A request stores its
 * place and callback in members, and the matching Done handler reads them when the outcome
 * arrives; the pending flags keep a second request from overwriting them. Continuations that may
 * run later hold a weak pointer to alive and do nothing once the manager is gone.
 */
#include "game/store/MaxManager.h"

#include "game/data/remote/ApiInfor.h"
#include "game/framework/ToastMgr.h"
#include "game/store/AdjustEventToken.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/Engine.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr const char *kUnavailable = "Video Ads are unavailable at the moment";

// The step becomes the parameter's key and the place its value. Without a tracking service the
// event is dropped silently.
void Track(const char *event, const char *step, std::string_view place)
{
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent(event, AnalyticParams{{step, std::string(place)}});
}

void Attribution(AdjustEvent event)
{
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackAjustEvent(event);
}

void Answer(std::function<void(bool)> &callback, bool value)
{
	// Taken out first so a callback that asks for the next ad finds the slot free.
	MaxManager::CallSafely(std::exchange(callback, nullptr), value);
}

// Corners lose their left or right side, and any position not listed as a top one goes to the
// bottom.
engine::BannerPosition EnginePosition(BannerPosition position)
{
	switch(position) {
	case BannerPosition::Top:
	case BannerPosition::TopLeft:
	case BannerPosition::TopRight:
		return engine::BannerPosition::Top;
	default:
		return engine::BannerPosition::Bottom;
	}
}

} // namespace

void MaxManager::CallSafely(const std::function<void(bool)> &callback, bool value)
{
	// Calling an empty std::function throws, which would be logged as a failed callback; a request
	// made without one ends quietly here instead.
	if(!callback)
		return;
	try {
		callback(value);
	} catch(const std::exception &error) {
		engine::Log::Error(std::string("ad callback failed: ") + error.what());
	} catch(...) {
		engine::Log::Error("ad callback failed");
	}
}

MaxManager::MaxManager(engine::Engine &engine, engine::SimulatedAds &ads) : engine(engine), ads(ads) {}

// The guards test expired(), so it is the release of alive along with the other members that stops
// pending continuations.
MaxManager::~MaxManager()
{
	*alive = false;
}

void MaxManager::Init(const remote::ApiInfor &live)
{
	// Only the address is kept, so the record has to outlive its use here. The interstitial
	// interval is read through it at each request, while the mute setting is applied just in this
	// call.
	settings = &live;
	ads.SetMuted(live.IsMuteMaxAds);
	ads.Load(engine::AdKind::Interstitial);
	ads.Load(engine::AdKind::Rewarded);
	ads.Load(engine::AdKind::Banner);
}

void MaxManager::ShowAdsBanner(BannerPosition position, BannerPlaceID place)
{
	ads.Load(engine::AdKind::Banner);
	ads.ShowBanner(EnginePosition(position), std::string(EnumName(place)));
}

void MaxManager::HideAdsBanner()
{
	ads.HideBanner();
}

void MaxManager::Overlay(std::function<void()> then)
{
	// Without an overlay the continuation runs inside the request itself, so callers store their
	// pending state before calling this.
	if(loading)
		loading(std::move(then));
	else
		then();
}

void MaxManager::RestartAppOpen()
{
	if(appOpenRestart)
		appOpenRestart();
}

void MaxManager::ShowAdsInterstitial(std::function<void(bool)> callback, InterPlaceID place)
{
	const std::string name(EnumName(place));
	Track("InterstitialAd", "AdRequest", name);
	// Seconds become microseconds, so 30 gives 30,000,000. Before Init the interval is 0 and
	// pacing holds nothing back.
	const engine::Micros interval = settings ? engine::Micros(settings->InterstitialInterval) * 1'000'000 : 0;
	const engine::Micros now = engine.Time().GameMicros();
	// The first interstitial is never held back by pacing. With a 30 second interval and the last
	// one at 100 s of game time, a request at 129 s is refused and one at 130 s passes.
	const bool paced = !lastInterDisplay || now - *lastInterDisplay >= interval;
	if(interPending || !paced || !ads.IsReady(engine::AdKind::Interstitial)) {
		ads.Load(engine::AdKind::Interstitial);
		// Answers the refused caller's own callback; the one stored for an open request stays
		// untouched.
		Answer(callback, false);
		return;
	}
	interPending = true;
	interPlace = place;
	interCallback = std::move(callback);
	// Read before the overlay starts, so closing restores the scale the game had at the request.
	scaleBeforeInter = engine.Time().TimeScale();
	Overlay([this, guard = std::weak_ptr<bool>(alive)] {
		if(guard.expired())
			return;
		const std::string shown(EnumName(interPlace));
		// Pacing counts from just before the show call, not from the closing, and whatever the
		// outcome turns out to be.
		lastInterDisplay = engine.Time().GameMicros();
		// The game stands still under a full-screen ad; closing gives back the scale it had.
		engine.Time().SetTimeScale(0.f);
		Attribution(AdjustEvent::inter_impression);
		if(TrackingManager *tracking = TrackingManager::TryGet()) {
			tracking->TrackEvent("Inter_Impression");
			tracking->TrackEvent("Ads_Impression");
		}
		Track("InterstitialAd", "AdDisplayed", shown);
		RestartAppOpen();
		ads.Show(engine::AdKind::Interstitial, shown, [this, guard](engine::AdOutcome outcome) {
			if(!guard.expired())
				OnInterstitialDone(outcome);
		});
	});
}

void MaxManager::OnInterstitialDone(engine::AdOutcome outcome)
{
	// The flag and the time scale are reset before Answer, because the callback may ask for
	// another interstitial straight away.
	interPending = false;
	engine.Time().SetTimeScale(scaleBeforeInter);
	ads.Load(engine::AdKind::Interstitial);
	RestartAppOpen();
	// An ad closed early still counts as shown here, unlike a rewarded ad, which has to be
	// completed to earn.
	const bool shown = outcome == engine::AdOutcome::Completed || outcome == engine::AdOutcome::ClosedEarly;
	if(shown)
		Track("InterstitialAd", "AdHidden", EnumName(interPlace));
	Answer(interCallback, shown);
}

bool MaxManager::IsRewardAdAvailable() const
{
	return ads.IsReady(engine::AdKind::Rewarded);
}

void MaxManager::LoadRewardVideoAds()
{
	ads.Load(engine::AdKind::Rewarded);
}

bool MaxManager::ShowAdsReward(std::function<void(bool)> callback, RewardPlaceID place)
{
	if(rewardPending)
		return false;
	// Reset only after the pending test, so a refused request cannot disturb the result of the
	// open one.
	rewardEarned = false;
	if(!IsRewardAdAvailable()) {
		LoadRewardVideoAds();
		if(ToastMgr *toast = ToastMgr::TryGet())
			toast->Show(kUnavailable);
		Answer(callback, false);
		// True means the callback is taken care of, here already answered with false, not that an
		// ad is on screen.
		return true;
	}
	rewardPending = true;
	rewardPlace = place;
	rewardCallback = std::move(callback);
	Overlay([this, guard = std::weak_ptr<bool>(alive)] {
		if(guard.expired())
			return;
		RestartAppOpen();
		ads.Show(engine::AdKind::Rewarded, std::string(EnumName(rewardPlace)), [this, guard](engine::AdOutcome outcome) {
			if(!guard.expired())
				OnRewardDone(outcome);
		});
	});
	return true;
}

void MaxManager::OnRewardDone(engine::AdOutcome outcome)
{
	// Built up front, while rewardPlace still belongs to this ad; a request made from the callback
	// would overwrite it.
	const std::string name(EnumName(rewardPlace));
	if(outcome == engine::AdOutcome::Completed) {
		Attribution(AdjustEvent::reward_completed);
		Track("RewardVideoAd", "AdCompleted", name);
		rewardEarned = true;
	}
	rewardPending = false;
	LoadRewardVideoAds();
	RestartAppOpen();
	// Only an ad that was on screen can be hidden.
	if(outcome == engine::AdOutcome::Completed || outcome == engine::AdOutcome::ClosedEarly)
		Track("RewardVideoAd", "AdHidden", name);
	// Comes last so the callback finds rewardPending cleared. ClosedEarly reports AdHidden above
	// but answers false here.
	Answer(rewardCallback, rewardEarned);
}

} // namespace game
