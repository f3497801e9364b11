#pragma once

#include "game/data/remote/ApiInfor.h"
#include "game/store/AdPlaceID.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PlatformServices;
}

namespace game {

class LoadingPanel;
class MaxManager;

// The app services in one place: banner, interstitial and rewarded ads (through
// MaxManager, with the loading overlay before each ad), the in-app review prompt, the
// day and version counters of the preference store, the messaging token and the
// purchase flags of the progress store. Sits on the persistent root for the whole run.
class API : public engine::SceneService<API> {
public:
	static constexpr const char *kStartDay = "StartDay";
	static constexpr const char *kPlayedDay = "PlayedDay";
	static constexpr const char *kWinCount = "WinCount";
	static constexpr const char *kIsRated = "IsRated";
	static constexpr const char *kStartVersion = "StartVersion";
	static constexpr const char *kUnavailable = "Video Ads are unavailable at the moment";
	static constexpr float kInitRetrySeconds = 5.f;

	using TokenListener = std::function<void(const std::string &token)>;
	using MessageListener = std::function<void(const std::string &message)>;

	std::string apiKey = remote::ApiInfor::kKey;
	// A developer switch: in a development build it skips banners and interstitials. It
	// never grants a reward: rewarded ads always go through the ad network.
	bool DisableAdsFake = false;
	remote::ApiInfor ApiInforAndroid;
	remote::ApiInfor ApiInforIOS;
	remote::ApiInfor ApiInfor;
	bool finishSetData = false;

	static inline bool IsBannerShowing = false;
	static inline std::string FirebaseMessagingToken;
	static inline std::vector<TokenListener> EventOnTokenReceived;
	static inline std::vector<MessageListener> EventOnMessageReceived;

	// The authored ad settings: every kind on, 30 s between interstitials, a short overlay.
	static remote::ApiInfor AuthoredSettings();

	explicit API(remote::ApiInfor authored = AuthoredSettings());
	~API() override;

	void SetLoadingPanel(LoadingPanel &panel);
	MaxManager *Max() { return maxManager.get(); }

	void ShowBanner(BannerPosition position, BannerPlaceID place);
	void HideBanner();
	void ShowFull(std::function<void(bool)> onClosed, InterPlaceID place);
	// callBack gets true only when the ad was watched to the end. A request while another
	// is open is answered false at once and the call returns false.
	bool ShowReward(std::function<void(bool)> callBack, RewardPlaceID place);
	bool IsRewardLoaded() const;
	bool IsRewardPending() const;
	bool CanShowAds() const;
	bool HasTurnOffInternet() const;
	// Shows the overlay for TimeLoading seconds of real time, then calls back.
	void ShowLoading(std::function<void()> onClosed);
	// Counts a win; every fifth asks for the in-app review until one has been launched.
	void RequestReview();

	void InitAds();
	// Reads the remote ad settings (keeping the current ones when the text does not read).
	void InitFirebaseConfig();
	// The first-play flag, first-run version and day counters, as the day routine sets them.
	void UpdateDayCounters();

	static int32_t GetVersionNumber();
	static int32_t VersionNumberOf(std::string_view version);
	static constexpr bool IsAndroid() { return true; }
	static constexpr bool IsIOS() { return false; }
	static bool IsAppInstalled(std::string_view bundleId);
	void GotoStore() {}
	void GotoGame() {}
	void UpdateGameVersion() {}
	static std::string StoreLink();
	static void OnTokenReceived(const std::string &token);
	static void OnMessageReceived(const std::string &message);
	static void ApiDebug(std::string_view text);

	bool IsRemoveAds() const;
	void SetIsRemoveAds(bool value);
	bool IsRemoveStarterPack() const;
	void SetIsRemoveStarterPack(bool value);
	bool IsRemoveRamboPack() const;
	void SetIsRemoveRamboPack(bool value);
	bool IsRemoveWeaponPack() const;
	void SetIsRemoveWeaponPack(bool value);
	bool IsRemoveBillionarePack() const;
	void SetIsRemoveBillionarePack(bool value);
	bool FirstOpen() const;
	void SetFirstOpen(bool value);
	bool FirstPlay() const;
	void SetFirstPlay(bool value);

protected:
	void OnCreate() override;
	void OnStart() override;
	// Gives the process its info-log switch back as it was before the remote settings set it.
	void OnDestroy() override;

private:
	bool IsSimulating() const;
	bool Reachable() const;
	void CallbackRewardVideo(bool success, const std::function<void(bool)> &callBack);
	engine::Routine SetDay();

	engine::PlatformServices *platform = nullptr;
	std::unique_ptr<MaxManager> maxManager;
	engine::Handle<LoadingPanel> loadingObj;
	std::optional<bool> infoLogBefore;
};

} // namespace game
