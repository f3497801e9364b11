/*
 * Draws one equip slot of the item shop and reports taps on it. A tap passes slotID to the shop
 * popup, while UpdateStartDisplay goes the other way: it finds the kind stored for slotID, asks
 * the popup for that kind's catalogue entry, then sets icon and amount. Widgets that were not
 * wired up are skipped.
 */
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
	// Looked up by slot id alone, so a slot filled before a lower one still shows its kind.
	itemType = ItemIngameType::None;
	if(GameData::IsInstanceValid())
		for(const ItemIngameSlotEquipData &record : GameData::I().ListItemIngameSlotEquiped())
			if(record.slotID == slotID)
			{
				itemType = static_cast<ItemIngameType>(record.type);
				break;
			}
	// Without a popup there is no catalogue entry, so a filled slot keeps its icon object active
	// but draws it in a clear colour.
	itemIngameInfo = ShopItemIngamePopup::IsInstanceValid() ? ShopItemIngamePopup::I().GetItemIngameInfo(itemType)
															 : nullptr;
	const bool none = itemType == ItemIngameType::None;
	if(iconImage)
	{
		iconImage->Owner().SetActive(!none);
		iconImage->SetColour(itemIngameInfo ? itemIngameInfo->iconColour : engine::Colour::Clear());
	}
	// A kind other than None can only have been read from the store above, so GameData::I() is
	// reached only after its validity check.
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
