#include "game/rewards/CurrencyUIManager.h"

#include "engine/ui/Button.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"

#include <any>
#include <vector>

namespace game {

void CurrencyUIManager::OnStart()
{
	if(coinButton)
		coinButton->AddListener([this] { OpenShop(kCoinPage); });
	if(diamondButton)
		diamondButton->AddListener([this] { OpenShop(kDiamondPage); });
	if(settingButton)
		settingButton->AddListener([this] { OpenSettting(false); });
}

void CurrencyUIManager::OpenShop(int page)
{
	// Pushing the open shop again brings it to the top and hands it the page, which it
	// scrolls to instead of reopening.
	if(CanvasManager *stack = CanvasManager::TryGet())
		stack->Push(GlobalUIInfo::IAPShopPopup, std::vector<std::any>{page});
}

void CurrencyUIManager::OpenSettting(bool playing)
{
	if(CanvasManager *stack = CanvasManager::TryGet())
		stack->Push(GlobalUIInfo::SettingPopup, std::vector<std::any>{playing});
}

} // namespace game
