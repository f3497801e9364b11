#include "game/items/ItemIngameEquipSlotController.h"

#include "game/data/GameData.h"
#include "game/items/ShopItemIngamePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ItemIngameEquipSlotController::OnCreate()
{
	if(equipButton)
		equipButton->AddListener([this] {
			if(ShopItemIngamePopup::IsInstanceValid())
				ShopItemIngamePopup::I().WaitSetItemPos(slotID);
		});
}

void ItemIngameEquipSlotController::UpdateStartDisplay()
{
	itemType = GameData::IsInstanceValid() ? GameData::I().GetTypeItemInSlot(slotID) : ItemIngameType::None;
	itemIngameInfo = ShopItemIngamePopup::IsInstanceValid() ? ShopItemIngamePopup::I().GetItemIngameInfo(itemType)
															 : nullptr;
	const bool none = itemType == ItemIngameType::None;
	if(iconImage)
	{
		iconImage->Owner().SetActive(!none);
		iconImage->SetColour(itemIngameInfo ? itemIngameInfo->iconColour : engine::Colour::Clear());
	}
	if(amountItemText)
		amountItemText->SetText(none ? "" : std::to_string(GameData::I().AmountItemIngame(itemType)));
}

void ItemIngameEquipSlotController::SetHighlight(bool on)
{
	if(eqObject)
		eqObject->SetActive(on);
}

bool ItemIngameEquipSlotController::IsHighlighted() const { return eqObject && eqObject->ActiveSelf(); }

} // namespace game
