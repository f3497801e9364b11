/*
 * Runs one shop card that sells an in-level item for diamonds or for a rewarded ad. Showing the
 * card refreshes its texts and stores the price, and the diamond button later pays that stored
 * price. Both purchase paths refresh the card after a success, so stock and price follow the
 * progress data. A diamond purchase that fails for lack of funds leads to the diamond page
 * instead.
 */
#include "game/store/ContentShopItem.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/ItemResourceInfo.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/items/ItemPurchase.h"
#include "game/store/API.h"
#include "game/store/IAPShopPopup.h"
#include "game/store/TrackingManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace game {

void ContentShopItem::OnCreate()
{
	// Item data already authored on the card is kept; the defaults fill in only an empty list.
	if(itemIngameData.listItemIngame.empty())
		itemIngameData = ItemIngameData::Default();
}

void ContentShopItem::OnStart()
{
	// The listeners hold a handle rather than this, so a click arriving after the card is
	// destroyed finds no live card and does nothing.
	const engine::Handle<ContentShopItem> self = HandleAs<ContentShopItem>();
	if(buyDiamondBtn)
		buyDiamondBtn->AddListener([self] {
			if(ContentShopItem *card = self.Live())
				card->BuyWithDiamond();
		});
	if(buyAdsBtn)
		buyAdsBtn->AddListener([self] {
			if(ContentShopItem *card = self.Live())
				card->BuyWithAds();
		});
}

void ContentShopItem::OnEnable() { Refresh(); }

void ContentShopItem::Refresh()
{
	itemIngameInfo = itemIngameData.Find(itemType);
	// An item type without an entry gets a clear colour, which hides the icon instead of leaving
	// the previous one.
	if(iconItemSelected)
		iconItemSelected->SetColour(itemIngameInfo ? itemIngameInfo->iconColour : engine::Colour::Clear());
	price = GameConfig::PriceShopItemIngame(itemType, true);
	if(txtPriceDiamond)
		txtPriceDiamond->SetText(AbbrevationUtility::AbbreviateNumber(price));
	if(!GameData::IsInstanceValid())
		return;
	const GameData &data = GameData::I();
	if(txtAmountItem)
		txtAmountItem->SetText("x" + std::to_string(data.AmountItemIngame(itemType)));
	if(const ItemResourceInfo *info = data.GetItemResourceInfo(itemResourceType))
	{
		std::string name = info->nameItem;
		// The cast to unsigned char is required: toupper is undefined for negative char values,
		// which bytes outside ASCII can have.
		for(char &c : name)
			c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
		if(nameText)
			nameText->SetText(name);
		if(detailText)
			detailText->SetText(info->detail);
	}
}

void ContentShopItem::TrackScreenFollow(bool withAd) const
{
	const char *action = nullptr;
	// Other item types leave action null and send no event.
	if(itemType == ItemIngameType::RocketRain)
		action = withAd ? "buy_missile_ads" : "buy_missile_diamond";
	else if(itemType == ItemIngameType::Heal)
		action = withAd ? "buy_heal_ads" : "buy_heal_diamond";
	if(action)
		if(TrackingManager *tracking = TrackingManager::TryGet())
			tracking->TrackEvent("screen_follow", AnalyticParams{{"UI_ShopItem", std::string(action)}});
}

void ContentShopItem::BuyWithDiamond()
{
	const ItemPurchaseResult result = ItemPurchase::Buy(itemType, price, true, false);
	if(result == ItemPurchaseResult::Bought)
	{
		Refresh();
		TrackScreenFollow(false);
		return;
	}
	if(result != ItemPurchaseResult::NotEnoughFunds)
		return;
	// An open shop slides to the page; otherwise the popup is pushed with the page as its
	// argument.
	if(IAPShopPopup::IsInstanceValid())
		IAPShopPopup::I().SelectPageLerp(IAPShopPopup::kDiamondPage);
	else if(CanvasManager *stack = CanvasManager::TryGet())
		stack->Push(GlobalUIInfo::IAPShopPopup, {std::any(IAPShopPopup::kDiamondPage)});
}

void ContentShopItem::BuyWithAds()
{
	API *api = API::TryGet();
	if(!api)
		return;
	const engine::Handle<ContentShopItem> self = HandleAs<ContentShopItem>();
	api->ShowReward(
		[self](bool watched) {
			ContentShopItem *card = self.Live();
			if(!watched || !card)
				return;
			card->TrackScreenFollow(true);
			ItemPurchase::Grant(card->itemType);
			card->Refresh();
		},
		RewardPlaceID::GetDiamiondAds);
}

} // namespace game
