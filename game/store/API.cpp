/*
 * Gathers ads, remote settings, review requests, day counters and saved purchase flags behind one
 * component. OnCreate finds the platform services and builds the ad manager on them; OnStart takes
 * the Android settings, starts the ads and subscribes to the remote configuration, which later
 * rewrites ApiInfor through InitFirebaseConfig. The ad methods consult ApiInfor, the saved flags
 * and the network on each call, so a changed setting counts from the next request. Without
 * platform services there is no ad manager, and requests are refused or do nothing.
 */
#include "game/store/API.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/ToastMgr.h"
#include "game/store/AdjustEventToken.h"
#include "game/store/MaxManager.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/PlatformServices.h"
#include "engine/routine/TimeKind.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <climits>
#include <optional>
#include <vector>
#include <utility>

namespace game {

namespace {

// Without a toast manager the message is dropped.
void Toast(const char *message)
{
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show(message);
}

void Call(const std::function<void(bool)> &callback, bool value)
{
	MaxManager::CallSafely(callback, value);
}

// Without GameData each flag reads as false, so for example ads count as not removed.
template<class Get>
bool Flag(Get &&get)
{
	return GameData::IsInstanceValid() && get(GameData::I());
}

// Without GameData the write is dropped, not kept for later.
template<class Set>
void SetFlag(Set &&set)
{
	if(GameData::IsInstanceValid())
		set(GameData::I());
}

} // namespace

remote::ApiInfor API::AuthoredSettings()
{
	remote::ApiInfor settings;
	settings.IsUseBanner = true;
	settings.IsUseInterstitial = true;
	settings.IsUseReward = true;
	settings.useAdaptiveBanner = "false";
	settings.InterstitialInterval = 30;
	settings.TimeLoading = 0.5f;
	return settings;
}

// Members are initialised in the order they are declared, so ApiInfor, which moves from the
// argument, has to be declared after the two that copy it.
API::API(remote::ApiInfor authored) : ApiInforAndroid(authored), ApiInforIOS(authored), ApiInfor(std::move(authored)) {}

API::~API() = default;

void API::OnCreate()
{
	platform = engine::PlatformServices::Of(GetEngine());
	if(!platform) {
		engine::Log::Once("API.NoPlatform", engine::LogLevel::Warning, "API: no platform services; ads, reviews and counters are off");
		return;
	}
	maxManager = std::make_unique<MaxManager>(GetEngine(), platform->Ads());
	// Lets the ad manager put the loading panel in front of an ad: it passes in the next step and
	// ShowLoading runs it after the wait.
	maxManager->SetLoadingOverlay([this](std::function<void()> then) { ShowLoading(std::move(then)); });
}

void API::OnStart()
{
	ApiInfor = ApiInforAndroid;
	if(LoadingPanel *panel = loadingObj.Get())
		panel->Hide();
	// Scheduled in real time so a paused game does not hold it back. If the direct call below
	// succeeds, finishSetData turns this one into a no-op.
	InvokeAfter(kInitRetrySeconds, [this] { InitAds(); }, engine::TimeKind::Real);
	InitAds();
	if(GameData::IsInstanceValid() && !GameData::I().FirstOpen()) {
		// Stored before the event is sent, so later starts with the same saved data skip this
		// block.
		GameData::I().SetFirstOpen(true);
		if(TrackingManager *tracking = TrackingManager::TryGet())
			tracking->TrackAjustEvent(AdjustEvent::first_open);
	}
	// Offers the Android settings as the default text under the same key that InitFirebaseConfig
	// reads.
	FirebaseRemote::OnSetDefaultForLife(*this, [this](FirebaseRemote::DefaultsTable &table) {
		table[apiKey] = RemoteRecordReader::ToText(ApiInforAndroid);
	});
	FirebaseRemote::OnSetDataCompletedForLife(*this, [this] { InitFirebaseConfig(); });
	StartRoutine("SetDay", SetDay());
}

void API::SetLoadingPanel(LoadingPanel &panel)
{
	// Kept as a handle, so a panel destroyed in the meantime reads as null.
	loadingObj = panel.Owner().HandleOf(&panel);
}

void API::InitAds()
{
	// Initialisation happens once. A remote record that arrives later changes ApiInfor but does
	// not lead to a second Init.
	if(finishSetData || !maxManager)
		return;
	maxManager->Init(ApiInfor);
	finishSetData = true;
}

void API::InitFirebaseConfig()
{
	FirebaseRemote *remote = FirebaseRemote::TryGet();
	if(!remote)
		return;
	if(platform)
		OnTokenReceived(platform->RemoteConfig().MessagingToken());
	const std::string text = remote->GetRemoteText(apiKey);
	engine::Log::Info(" FirebaseRemote - key " + apiKey + ":" + text);
	FirebaseRemote::ReadRecord(apiKey, text, ApiInfor);
	// The switch is the whole process's; the facade holds it only while it lives.
	if(!infoLogBefore)
		infoLogBefore = engine::Log::InfoEnabled();
	// The served record may turn the log quieter, never louder: a response must not make
	// the game print the texts it was served where this run keeps them out of the log.
	engine::Log::SetInfoEnabled(*infoLogBefore && ApiInfor.IsEnableDebug);
}

void API::OnDestroy()
{
	// Empty unless a remote record was processed, and then the process-wide switch was never
	// touched from here. The reset makes a repeated call harmless.
	if(infoLogBefore)
		engine::Log::SetInfoEnabled(*infoLogBefore);
	infoLogBefore.reset();
}

bool API::IsSimulating() const
{
	// Needs both the switch and a development build, so a release build never simulates ads.
	return DisableAdsFake && engine::PlatformInfo::IsDevelopment();
}

bool API::Reachable() const
{
	return platform && platform->Info().IsReachable();
}

bool API::HasTurnOffInternet() const
{
	return !Reachable();
}

bool API::CanShowAds() const
{
	return !IsRemoveAds() && !IsSimulating();
}

void API::ShowBanner(BannerPosition position, BannerPlaceID place)
{
	// A simulated banner is only logged, and IsBannerShowing stays as it was.
	if(IsSimulating()) {
		engine::Log::Info(std::string("Show Banner: ") + std::string(EnumName(position)));
		return;
	}
	if(!maxManager || !ApiInfor.IsUseBanner || IsRemoveAds() || !Reachable())
		return;
	// Records that a banner was asked for, not that one has appeared.
	IsBannerShowing = true;
	maxManager->ShowAdsBanner(position, place);
}

void API::HideBanner()
{
	IsBannerShowing = false;
	if(maxManager)
		maxManager->HideAdsBanner();
}

void API::ShowFull(std::function<void(bool)> onClosed, InterPlaceID place)
{
	// A refusal is answered with false inside this call, so a caller can put its next step in the
	// callback whether or not an ad can run.
	if(!maxManager || IsRemoveAds() || !ApiInfor.IsUseInterstitial || !Reachable() || IsSimulating()) {
		Call(onClosed, false);
		return;
	}
	maxManager->ShowAdsInterstitial(std::move(onClosed), place);
}

bool API::IsRewardLoaded() const
{
	// The network test comes first, so offline this is false even when simulating. ShowReward
	// checks for simulation earlier and does not depend on it.
	if(!Reachable())
		return false;
	// A simulated ad is always there (a developer switch, off unless set on purpose).
	return IsSimulating() || (maxManager && maxManager->IsRewardAdAvailable());
}

bool API::IsRewardPending() const
{
	return maxManager && maxManager->IsRewardPending();
}

// The result says whether the request was accepted, not whether a reward was earned. It is false
// only while another request is pending; with no ad ready it is true and the callback gets false.
bool API::ShowReward(std::function<void(bool)> callBack, RewardPlaceID place)
{
	// One request at a time; the later one is answered at once so neither caller waits for good.
	if(IsRewardPending()) {
		Call(callBack, false);
		return false;
	}
	// Sent before availability is checked, so it counts requests and not ads shown.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("RewardVideoAd", AnalyticParams{{"AdRequest", std::string(EnumName(place))}});
	if(IsSimulating()) {
		CallbackRewardVideo(true, callBack);
		return true;
	}
	// Also covers a missing ad manager, which is why maxManager can be used unchecked further
	// down.
	if(!IsRewardLoaded()) {
		// Starts a load now, so a later request may find an ad.
		if(maxManager)
			maxManager->LoadRewardVideoAds();
		Toast(kUnavailable);
		Call(callBack, false);
		return true;
	}
	maxManager->ShowAdsReward(
		[this, alive = HandleAs<API>(), callBack = std::move(callBack)](bool earned) {
			// The ad can end after this component is gone. The caller still gets its answer then,
			// but without the toast and the update event.
			if(alive.Get())
				CallbackRewardVideo(earned, callBack);
			else
				Call(callBack, earned);
		},
		place);
	return true;
}

void API::CallbackRewardVideo(bool success, const std::function<void(bool)> &callBack)
{
	if(LoadingPanel *panel = loadingObj.Get())
		panel->Hide();
	// The callback runs before UpdateData is posted, so listeners refresh with the reward already
	// granted.
	Call(callBack, success);
	if(success) {
		Toast("Success Reward");
		EventDispatcher::I().PostEvent(this, EventID::UpdateData);
	} else {
		Toast("Reward Failed");
	}
}

void API::ShowLoading(std::function<void()> onClosed)
{
	if(LoadingPanel *panel = loadingObj.Get())
		panel->Show();
	// Real time: an ad asked for from a paused popup must still come up.
	InvokeAfter(
		ApiInfor.TimeLoading,
		[this, onClosed = std::move(onClosed)] {
			// Looked up again because the panel may have been destroyed during the wait.
			if(LoadingPanel *panel = loadingObj.Get())
				panel->Hide();
			if(onClosed)
				onClosed();
		},
		engine::TimeKind::Real);
}

void API::RequestReview()
{
	if(!platform)
		return;
	engine::PreferenceStore &prefs = platform->Preferences();
	// The count is stored on each call and a review is requested on every fifth: a stored 4
	// becomes 5 and asks. Once kIsRated is set the counting goes on but the requests stop.
	const int32_t wins = prefs.GetInt(kWinCount, 0) + 1;
	prefs.SetInt(kWinCount, wins);
	if(wins % 5 != 0 || prefs.GetInt(kIsRated, 0) != 0)
		return;
	engine::Log::Info("Rate");
	engine::ReviewService &review = platform->Review();
	review.RequestReview([this, alive = HandleAs<API>(), &review](bool ok) {
		if(!ok || !alive.Get())
			return;
		// The outcome of the launch is ignored; launching alone marks the game as rated.
		review.LaunchReview([](bool) {});
		if(platform)
			platform->Preferences().SetInt(kIsRated, 1);
	});
}

engine::Routine API::SetDay()
{
	// The counters send tracking events, so they wait until tracking is ready.
	co_await engine::WaitUntil([] {
		TrackingManager *tracking = TrackingManager::TryGet();
		return tracking && tracking->IsInited();
	});
	UpdateDayCounters();
}

void API::UpdateDayCounters()
{
	if(!platform)
		return;
	engine::PreferenceStore &prefs = platform->Preferences();
	const int32_t version = GetVersionNumber();
	const int32_t startVersion = prefs.GetInt(kStartVersion, 0);
	// True on the very first run and for as long as the installed version is still the one first
	// run.
	SetFirstPlay(startVersion == 0 || startVersion == version);
	TrackingManager *tracking = TrackingManager::TryGet();
	const std::string startDay = prefs.GetString(kStartDay, "0");
	// "0" stands for no stored day. The first run saves its version and time, reports d0 and
	// stops, since no time has passed yet.
	if(startDay == "0") {
		prefs.SetInt(kStartVersion, version);
		if(tracking)
			tracking->TrackEvent("cohort_day", AnalyticParams{{"d0", version}});
		prefs.SetString(kStartDay, engine::FormatDateTime(platform->Clock().LocalNow()));
		prefs.SetInt(kPlayedDay, 0);
		return;
	}
	// Days are counted only while the player stays on the starting version; after an update
	// nothing more is reported.
	if(startVersion != version)
		return;
	const std::optional<engine::LocalDateTime> start = platform->Clock().ParseDateTime(startDay);
	if(!start) {
		engine::Log::Warning("API: the first-run day \"" + startDay + "\" does not read; days are not counted");
		return;
	}
	// Counts full 24-hour spans, not calendar days: a start at 23:00 and a run at 01:00 the next
	// night give 7200 / 86400 = 0.
	const int64_t days = engine::SecondsBetween(*start, platform->Clock().LocalNow()) / 86'400;
	// Reports only a higher count than the stored one. A player last seen on day 1 who returns on
	// day 4 sends d4 alone, and a clock set back sends nothing.
	if(prefs.GetInt(kPlayedDay, 0) < days) {
		const int32_t whole = static_cast<int32_t>(days < INT32_MAX ? days : INT32_MAX);
		prefs.SetInt(kPlayedDay, whole);
		if(tracking)
			tracking->TrackEvent("cohort_day", AnalyticParams{{"d" + std::to_string(whole), startVersion}});
	}
}

// Weighs the dotted parts by powers of ten from the right: "1.2.3" gives 3 + 20 + 100 = 123 and
// "1.12.3" gives 3 + 120 + 100 = 223. The number of parts matters, so "1.2" gives only 12.
int32_t API::VersionNumberOf(std::string_view version)
{
	std::vector<int64_t> parts;
	size_t begin = 0;
	while(true) {
		const size_t dot = version.find('.', begin);
		const std::string_view part = version.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin);
		int64_t value = 0;
		for(char c : part) {
			// The first character that is not a digit ends the part, so "3b4" reads as 3 and an
			// empty part as 0.
			if(c < '0' || c > '9' || value > INT32_MAX)
				break;
			value = value * 10 + (c - '0');
		}
		parts.push_back(value);
		if(dot == std::string_view::npos)
			break;
		begin = dot + 1;
	}
	// Saturates instead of overflowing on absurd version texts.
	int64_t total = 0;
	int64_t weight = 1;
	for(auto part = parts.rbegin(); part != parts.rend() && total <= INT32_MAX; ++part) {
		total += *part * weight;
		if(weight > INT32_MAX)
			break;
		weight *= 10;
	}
	return static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total);
}

int32_t API::GetVersionNumber()
{
	// Computed at the first call and kept, as the version cannot change while the game runs.
	static const int32_t number = VersionNumberOf(engine::PlatformInfo::Version());
	return number;
}

bool API::IsAppInstalled(std::string_view bundleId)
{
	// Only Android can launch another app; this build never runs there.
	(void)bundleId;
	return false;
}

std::string API::StoreLink()
{
	return "market://details?id=" + engine::PlatformInfo::ApplicationId();
}

void API::OnTokenReceived(const std::string &token)
{
	FirebaseMessagingToken = token;
	// Walks a copy of the list, so a listener may add or remove listeners without upsetting the
	// loop; such changes count from the next token. OnMessageReceived does the same.
	for(const TokenListener &listener : std::vector<TokenListener>(EventOnTokenReceived))
		if(listener)
			listener(token);
}

void API::OnMessageReceived(const std::string &message)
{
	for(const MessageListener &listener : std::vector<MessageListener>(EventOnMessageReceived))
		if(listener)
			listener(message);
}

void API::ApiDebug(std::string_view text)
{
	engine::Log::Info("Tag Velmor log " + std::string(text));
}

// These accessors keep no copy here: each one reads or writes GameData directly, under the rules
// of Flag and SetFlag.
bool API::IsRemoveAds() const { return Flag([](GameData &d) { return d.RemoveAds(); }); }
void API::SetIsRemoveAds(bool value) { SetFlag([value](GameData &d) { d.SetRemoveAds(value); }); }
bool API::IsRemoveStarterPack() const { return Flag([](GameData &d) { return d.RemoveStartPack(); }); }
void API::SetIsRemoveStarterPack(bool value) { SetFlag([value](GameData &d) { d.SetRemoveStartPack(value); }); }
bool API::IsRemoveRamboPack() const { return Flag([](GameData &d) { return d.RemoveRamboPack(); }); }
void API::SetIsRemoveRamboPack(bool value) { SetFlag([value](GameData &d) { d.SetRemoveRamboPack(value); }); }
bool API::IsRemoveWeaponPack() const { return Flag([](GameData &d) { return d.RemoveWeaponSupportPack(); }); }
void API::SetIsRemoveWeaponPack(bool value) { SetFlag([value](GameData &d) { d.SetRemoveWeaponSupportPack(value); }); }
bool API::IsRemoveBillionarePack() const { return Flag([](GameData &d) { return d.RemoveBillionarePack(); }); }
void API::SetIsRemoveBillionarePack(bool value) { SetFlag([value](GameData &d) { d.SetRemoveBillionarePack(value); }); }
bool API::FirstOpen() const { return Flag([](GameData &d) { return d.FirstOpen(); }); }
void API::SetFirstOpen(bool value) { SetFlag([value](GameData &d) { d.SetFirstOpen(value); }); }
bool API::FirstPlay() const { return Flag([](GameData &d) { return d.FirstPlay(); }); }
void API::SetFirstPlay(bool value) { SetFlag([value](GameData &d) { d.SetFirstPlay(value); }); }

} // namespace game
