/*
 * Prepare grants at most one showing per call, and Show uses it up before handing over to the
 * facade.
 */
#include "game/shell/AppOpenAdManager.h"

#include "game/store/API.h"

namespace game {

void AppOpenAdManager::Prepare(const API *api, bool firstLaunch)
{
	canShowFirstTime = api && !firstLaunch && api->CanShowAds();
	splAdsShowed = false;
}

void AppOpenAdManager::Show(API *api, std::function<void(bool shown)> done)
{
	if(!api || !canShowFirstTime)
	{
		if(done)
			done(false);
		return;
	}
	// Cleared first, so another Show, even from inside done, gets false until Prepare runs again.
	canShowFirstTime = false;
	api->ShowFull(std::move(done), InterPlaceID::SPL);
}

} // namespace game
