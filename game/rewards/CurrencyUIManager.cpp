#include "game/rewards/CurrencyUIManager.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace game {

void CurrencyUIManager::OnStart()
{
	// Without a shop the balances are only shown, never dead buttons.
	const bool shop = CanvasManager::Exists() &&
		GetEngine().GetTemplates().HasTemplate(CanvasManager::Instance().DataPath() + std::string(GlobalUIInfo::IAPShopPopup));
	for(auto [button, page] : {std::pair{coinButton, kCoinPage}, std::pair{diamondButton, kDiamondPage}})
	{
		if(!button)
			continue;
		button->SetEnabled(shop);
		if(shop)
			button->AddListener([this, page] { OpenShop(page); });
	}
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
