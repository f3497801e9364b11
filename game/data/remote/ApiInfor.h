#pragma once

#include <cstdint>
#include <string>

namespace game::remote {

// The advertisement settings, kept remotely under "api_infor": which ad kinds are used,
// whether ads are muted, the banner mode, the minimum seconds between interstitials, the
// seconds the loading overlay shows before an ad, and whether info logging is on.
struct ApiInfor {
	static constexpr const char *kKey = "api_infor";

	bool IsEnableDebug = false;
	bool IsUseBanner = false;
	bool IsUseInterstitial = false;
	bool IsUseReward = false;
	bool IsMuteMaxAds = false;
	std::string useAdaptiveBanner;
	int32_t InterstitialInterval = 0;
	float TimeLoading = 0.f;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("IsEnableDebug", self.IsEnableDebug);
		visit("IsUseBanner", self.IsUseBanner);
		visit("IsUseInterstitial", self.IsUseInterstitial);
		visit("IsUseReward", self.IsUseReward);
		visit("IsMuteMaxAds", self.IsMuteMaxAds);
		visit("useAdaptiveBanner", self.useAdaptiveBanner);
		visit("InterstitialInterval", self.InterstitialInterval);
		visit("TimeLoading", self.TimeLoading);
	}
	std::string Problem() const;
};

} // namespace game::remote
