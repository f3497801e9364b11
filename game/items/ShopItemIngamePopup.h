#pragma once

#include "game/framework/PopupMenuService.h"
#include "game/items/ItemIngameData.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class ItemIngameBuySlotController;
class ItemIngameEquipSlotController;

// The item shop reached from the home screen ("Popup/ShopItemIngamePopup"): the stocked
// items bought with diamonds or a rewarded ad, and assigned to equip slots. Reached as
// ShopItemIngamePopup::I() while open; made from its template and cached.
class ShopItemIngamePopup : public PopupMenuService<ShopItemIngamePopup> {
public:
	ItemIngameData itemIngameData;
	engine::Button *closeButton = nullptr;
	std::vector<ItemIngameBuySlotController *> listItemIngameBuySlot;
	std::vector<ItemIngameEquipSlotController *> listItemIngameEquipSlot;
	engine::Image *iconItemSelected = nullptr;
	engine::Button *buyDiamondBtn = nullptr;
	engine::Button *buyAdsBtn = nullptr;
	engine::Text *txtPriceDiamond = nullptr;
	engine::Text *txtItemName = nullptr;
	engine::Text *txtAmount = nullptr;
	const ItemIngameInfo *itemIngameInfo = nullptr;
	int32_t idSlot = -1;
	int64_t price = 0;
	ItemIngameType typeItemSelected = ItemIngameType::None;

	void Init(const std::vector<std::any> &initParams) override;
	void ShowItemSelected(ItemIngameType type);
	void EquipItem(ItemIngameType type);
	void WaitSetItemPos(int32_t slotID);
	void ClickItemNonEquip();
	const ItemIngameInfo *GetItemIngameInfo(ItemIngameType type) const;
	void BuyWithDiamondButtonClick();
	void BuyWithAdsButtonClick();
	void CheckItemIngameEquiped();
	void UpdateListItemIngameBuySlot();
	void UpdateListItemIngameSlotEquiped();

protected:
	void OnMenuCreate() override;

private:
	void RedrawAfterPurchase();
};

} // namespace game
