#pragma once

#include "game/items/ItemIngameInfo.h"

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// One equip slot of the item shop: shows the kind the progress store assigns to its slot
// id; a tap makes it the slot waiting for an item. Lives on its slot of the shop popup.
class ItemIngameEquipSlotController : public engine::Component {
public:
	int32_t slotID = 0;
	ItemIngameType itemType = ItemIngameType::None;
	engine::Text *amountItemText = nullptr;
	engine::Image *iconImage = nullptr;
	engine::Button *equipButton = nullptr;
	engine::GameObject *eqObject = nullptr;
	const ItemIngameInfo *itemIngameInfo = nullptr;

	// Redraws from the progress store's assignment of slotID.
	void UpdateStartDisplay();
	void SetHighlight(bool on);
	bool IsHighlighted() const;

protected:
	void OnCreate() override;
};

} // namespace game
