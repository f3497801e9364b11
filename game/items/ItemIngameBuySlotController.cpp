/*
 * Shows one item's icon and stock, and turns a tap into calls on the shop popup, coping with the
 * shop or the game data being absent.
 */
#include "game/items/ItemIngameBuySlotController.h"

#include "game/data/GameData.h"
#include "game/items/ShopItemIngamePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ItemIngameBuySlotController::OnCreate()
{
	if(btnSelect)
		btnSelect->AddListener([this] { Btnclick(); });
}

void ItemIngameBuySlotController::UpdateDisplay()
{
	itemIngameInfo = ShopItemIngamePopup::IsInstanceValid() ? ShopItemIngamePopup::I().GetItemIngameInfo(itemType)
															 : nullptr;
	// An item without info gets a clear icon, so the colour from an earlier display does not
	// linger.
	if(iconImage)
		iconImage->SetColour(itemIngameInfo ? itemIngameInfo->iconColour : engine::Colour::Clear());
	if(txtAmountItem)
		txtAmountItem->SetText(
			GameData::IsInstanceValid() ? std::to_string(GameData::I().AmountItemIngame(itemType)) : "0");
}

void ItemIngameBuySlotController::Btnclick()
{
	if(!ShopItemIngamePopup::IsInstanceValid())
		return;
	ShopItemIngamePopup &shop = ShopItemIngamePopup::I();
	shop.ShowItemSelected(itemType);
	// Missing game data counts as no stock, so the tap takes the non-equip path after the item has
	// been selected.
	const int64_t count = GameData::IsInstanceValid() ? GameData::I().AmountItemIngame(itemType) : 0;
	if(count <= 0)
		shop.ClickItemNonEquip();
	else
		shop.EquipItem(itemType);
}

} // namespace game
