/*
 * Sells one unit of heal or rocket rain for diamonds, coins or a watched ad. Init fixes the item
 * and both prices, and the buy handlers work from those stored values. Init also pauses the game,
 * and CloseButtonClick posts the matching event to continue. A purchase leaves the popup open.
 */
#include "game/items/BuyItemPopup.h"

#include "game/data/GameConfig.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PlayContext.h"
#include "game/framework/ToastMgr.h"
#include "game/items/ItemPurchase.h"
#include "game/store/API.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void BuyItemPopup::OnMenuCreate()
{
	if(priceBtn)
		priceBtn->AddListener([this] { BuyWithDiamondButtonClick(); });
	if(coinBtn)
		coinBtn->AddListener([this] { BuyWithCoinButtonClick(); });
	if(adsBtn)
		adsBtn->AddListener([this] { BuyWithAdsButtonClick(); });
	if(closeBtn)
		closeBtn->AddListener([this] { CloseButtonClick(); });
}

void BuyItemPopup::Init(const std::vector<std::any> &initParams)
{
	// The pointer form of any_cast gives null instead of throwing when the parameter is not a
	// bool, so a missing or mistyped parameter selects heal.
	const bool *heal = initParams.empty() ? nullptr : std::any_cast<bool>(&initParams[0]);
	isHealItem = heal ? *heal : true;
	typeItemSelected = isHealItem ? ItemIngameType::Heal : ItemIngameType::RocketRain;
	if(healContent)
		healContent->SetActive(isHealItem);
	if(shieldContent)
		shieldContent->SetActive(!isHealItem);
	if(amountItemTxt)
		amountItemTxt->SetText("1");
	// The flag picks the currency: true asks for the diamond price, false for the coin price.
	price = GameConfig::PriceShopItemIngame(typeItemSelected, true);
	coinPrice = GameConfig::PriceShopItemIngame(typeItemSelected, false);
	if(priceTxt)
		priceTxt->SetText(AbbrevationUtility::AbbreviateNumber(price));
	if(coinPriceTxt)
		coinPriceTxt->SetText(AbbrevationUtility::AbbreviateNumber(coinPrice));
	if(API::Exists())
		API::Instance().ShowBanner(BannerPosition::Bottom, AnalyticID::BannerPlaceID::None);
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	PlayOpen();
}

void BuyItemPopup::NotEnough(bool diamonds)
{
	// The in-app shop opens on its diamonds (2) or coins (3) page when it exists.
	const std::string shop = std::string(GlobalUIInfo::IAPShopPopup);
	// The shop is pushed only if its template is present under the canvas data path; otherwise the
	// player gets a toast.
	if(CanvasManager::Exists() &&
		GetEngine().GetTemplates().HasTemplate(CanvasManager::Instance().DataPath() + shop))
	{
		CanvasManager::Instance().Push(GlobalUIInfo::IAPShopPopup, {std::any(diamonds ? 2 : 3)});
		return;
	}
	if(ToastMgr::Exists())
		ToastMgr::Instance().Show(std::string(diamonds ? ItemPurchase::kNotEnoughDiamonds : ItemPurchase::kNotEnoughCoins));
}

void BuyItemPopup::BuyWithDiamondButtonClick()
{
	// Buy receives the same price that Init displayed. Only the two failures are answered here:
	// lack of funds leads to the shop or a toast, a refused price to a toast.
	const ItemPurchaseResult result = ItemPurchase::Buy(typeItemSelected, price, true, false);
	if(result == ItemPurchaseResult::NotEnoughFunds)
		NotEnough(true);
	else if(result == ItemPurchaseResult::Refused && ToastMgr::Exists())
		ToastMgr::Instance().Show(std::string(ItemPurchase::kPriceRefused));
}

void BuyItemPopup::BuyWithCoinButtonClick()
{
	const ItemPurchaseResult result = ItemPurchase::Buy(typeItemSelected, coinPrice, false, true);
	if(result == ItemPurchaseResult::NotEnoughFunds)
		NotEnough(false);
	else if(result == ItemPurchaseResult::Refused && ToastMgr::Exists())
		ToastMgr::Instance().Show(std::string(ItemPurchase::kPriceRefused));
}

void BuyItemPopup::BuyWithAdsButtonClick()
{
	if(!API::Exists())
		return;
	// Copied to a local so that the callback captures the value and not this popup.
	const ItemIngameType type = typeItemSelected;
	// The grant goes to the store even when the popup has gone by the time the ad ends.
	API::Instance().ShowReward([type](bool success) {
		if(success)
			ItemPurchase::Grant(type);
	}, AnalyticID::RewardPlaceID::GetDiamiondAds);
}

void BuyItemPopup::CloseButtonClick()
{
	// A second click during the closing would post ContinueGame again and start another close.
	if(IsClosing())
		return;
	EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
	// The callback captures the scene and not the popup, and looks the play context up when it
	// runs, so a scene without one simply gets no countdown.
	Close([scene = &GetScene()] {
		if(PlayContext *play = PlayContext::Of(*scene))
			play->StartCountdown();
	});
}

// Takes down the banner that Init put up, whichever way the menu gets disabled.
void BuyItemPopup::OnMenuDisable()
{
	if(API::Exists())
		API::Instance().HideBanner();
}

} // namespace game
