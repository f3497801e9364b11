#pragma once

#include <functional>


namespace game {

class API;

// The app-open advertisement of start-up: shown once while the splash is up, to a
// returning player (never on the very first launch) whose ads are on. The splash asks
// canShowFirstTime before its extra wait and reads splAdsShowed afterwards.
class AppOpenAdManager {
public:
	bool canShowFirstTime = false;
	bool splAdsShowed = false;

	// Decides canShowFirstTime for this launch.
	void Prepare(const API *api, bool firstLaunch);
	// Shows the advertisement through the ads facade; done runs with whether one was
	// shown when it closed (at once with false when nothing can be shown). The caller
	// records the answer in splAdsShowed.
	void Show(API *api, std::function<void(bool shown)> done);
};

} // namespace game
