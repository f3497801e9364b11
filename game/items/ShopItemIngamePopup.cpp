/*
 * Runs the item shop popup around two pieces of state: the selected item with its price, and the
 * equip slot waiting for an item. Selecting an item sets what the two buy buttons act on, while
 * WaitSetItemPos picks the slot that the next EquipItem fills. Stock and slot assignments live in
 * GameData, so after a change the slot lists are redrawn from there. Purchases go through
 * ItemPurchase, and its result decides between a redraw, the diamond shop and a toast.
 */
#include "game/items/ShopItemIngamePopup.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/ToastMgr.h"
#include "game/items/ItemIngameBuySlotController.h"
#include "game/items/ItemIngameEquipSlotController.h"
#include "game/items/ItemPurchase.h"
#include "game/store/API.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ShopItemIngamePopup::OnMenuCreate()
{
	// A list that is already filled is kept; the defaults only stand in for an empty one.
	if(itemIngameData.listItemIngame.empty())
		itemIngameData = ItemIngameData::Default();
	if(closeButton)
	{
		// Drops listeners attached earlier, so that a click on this button runs Close from here
		// and nothing else.
		closeButton->ClearListeners();
		closeButton->AddListener([this] { Close(); });
	}
	if(buyDiamondBtn)
		buyDiamondBtn->AddListener([this] { BuyWithDiamondButtonClick(); });
	if(buyAdsBtn)
		buyAdsBtn->AddListener([this] { BuyWithAdsButtonClick(); });
}

void ShopItemIngamePopup::Init(const std::vector<std::any> &)
{
	// Runs first so that items out of stock have left their equip slots before the popup is drawn.
	CheckItemIngameEquiped();
	UpdateListItemIngameBuySlot();
	ShowItemSelected(ItemIngameType::Heal);
	// -1 means no slot is waiting, so EquipItem does nothing until WaitSetItemPos names one.
	idSlot = -1;
	ClickItemNonEquip();
	PlayOpen();
}

const ItemIngameInfo *ShopItemIngamePopup::GetItemIngameInfo(ItemIngameType type) const
{
	return itemIngameData.Find(type);
}

void ShopItemIngamePopup::ShowItemSelected(ItemIngameType type)
{
	typeItemSelected = type;
	itemIngameInfo = GetItemIngameInfo(type);
	// Kept in the member because the diamond button later charges this same value, which ties the
	// payment to the price on display. An item without an info record still gets a price, but
	// shows a clear icon and an empty name.
	price = GameConfig::PriceShopItemIngame(type, true);
	if(iconItemSelected)
		iconItemSelected->SetColour(itemIngameInfo ? itemIngameInfo->iconColour : engine::Colour::Clear());
	if(txtAmount)
		txtAmount->SetText(
			"x" + std::to_string(GameData::IsInstanceValid() ? GameData::I().AmountItemIngame(type) : 0));
	if(txtPriceDiamond)
		txtPriceDiamond->SetText(AbbrevationUtility::AbbreviateNumber(price));
	if(txtItemName)
		txtItemName->SetText(itemIngameInfo ? itemIngameInfo->nameItem : "");
}

void ShopItemIngamePopup::WaitSetItemPos(int32_t slotID)
{
	idSlot = slotID;
	for(ItemIngameEquipSlotController *slot : listItemIngameEquipSlot)
		if(slot)
			slot->SetHighlight(slot->slotID == slotID);
}

void ShopItemIngamePopup::ClickItemNonEquip()
{
	for(ItemIngameEquipSlotController *slot : listItemIngameEquipSlot)
		if(slot)
			slot->SetHighlight(false);
}

void ShopItemIngamePopup::EquipItem(ItemIngameType type)
{
	if(type == ItemIngameType::None || idSlot < 0 || !GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	// Unassigning first moves the item instead of leaving it in two slots: with Heal in slot 0 and
	// idSlot 2, slot 0 is released and then slot 2 takes Heal.
	if(data.IsItemIngameEquiped(type))
		data.RemoveItemIngameEquiped(type);
	data.SetItemIngameEquip(type, idSlot);
	UpdateListItemIngameBuySlot();
	UpdateListItemIngameSlotEquiped();
	// The choice is used up, so equipping another item needs a new WaitSetItemPos call.
	idSlot = -1;
	ClickItemNonEquip();
}

void ShopItemIngamePopup::CheckItemIngameEquiped()
{
	if(GameData::IsInstanceValid())
	{
		GameData &data = GameData::I();
		// A copy: unassigning changes the list being walked.
		const std::vector<ItemIngameSlotEquipData> records = data.ListItemIngameSlotEquiped();
		for(const ItemIngameSlotEquipData &record : records)
		{
			const auto kind = static_cast<ItemIngameType>(record.type);
			// Only a real assignment with no stock left is removed; records with a negative slot
			// or the kind None are passed over.
			if(record.slotID >= 0 && kind != ItemIngameType::None && data.AmountItemIngame(kind) <= 0)
				data.RemoveItemIngameEquiped(kind);
		}
	}
	UpdateListItemIngameSlotEquiped();
}

void ShopItemIngamePopup::UpdateListItemIngameBuySlot()
{
	for(ItemIngameBuySlotController *slot : listItemIngameBuySlot)
		if(slot)
			slot->UpdateDisplay();
}

void ShopItemIngamePopup::UpdateListItemIngameSlotEquiped()
{
	for(ItemIngameEquipSlotController *slot : listItemIngameEquipSlot)
		if(slot)
			slot->UpdateStartDisplay();
}

void ShopItemIngamePopup::RedrawAfterPurchase()
{
	UpdateListItemIngameSlotEquiped();
	UpdateListItemIngameBuySlot();
	// Selecting the same item again refreshes its amount, which the purchase has just changed.
	ShowItemSelected(typeItemSelected);
}

void ShopItemIngamePopup::BuyWithDiamondButtonClick()
{
	const ItemPurchaseResult result = ItemPurchase::Buy(typeItemSelected, price, true, true);
	if(result == ItemPurchaseResult::Bought)
	{
		RedrawAfterPurchase();
		return;
	}
	if(result == ItemPurchaseResult::NotEnoughFunds)
	{
		// The diamond shop opens only if its template is registered; otherwise the player is told
		// by a toast, provided a toast manager exists.
		if(CanvasManager::Exists() && GetEngine().GetTemplates().HasTemplate(
			CanvasManager::Instance().DataPath() + std::string(GlobalUIInfo::IAPShopPopup)))
			CanvasManager::Instance().Push(GlobalUIInfo::IAPShopPopup, {std::any(2)});   // its diamonds page
		else if(ToastMgr::Exists())
			ToastMgr::Instance().Show(std::string(ItemPurchase::kNotEnoughDiamonds));
		return;
	}
	if(ToastMgr::Exists())
		ToastMgr::Instance().Show(std::string(ItemPurchase::kPriceRefused));
}

void ShopItemIngamePopup::BuyWithAdsButtonClick()
{
	if(!API::Exists())
		return;
	// Copied now because the player may select another item before the ad ends; the reward belongs
	// to the item chosen at the click.
	const ItemIngameType type = typeItemSelected;
	// The popup may be gone when the ad reports back. The handle lets the callback grant the item
	// regardless and redraw only a popup that is still live.
	engine::Handle<ShopItemIngamePopup> self = Owner().HandleOf(this);
	API::Instance().ShowReward([type, self](bool success) {
		if(!success)
			return;
		ItemPurchase::Grant(type);
		if(ShopItemIngamePopup *shop = self.Live())
			shop->RedrawAfterPurchase();
	}, AnalyticID::RewardPlaceID::GetDiamiondAds);
}

} // namespace game
