#pragma once

#include "game/items/ItemIngameInfo.h"

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

// One item in the item shop's buy list: its icon and stock; a tap selects it in the shop
// and, when it is in stock, equips it into the waiting equip slot. Lives on its row of
// the shop popup.
class ItemIngameBuySlotController : public engine::Component {
public:
	ItemIngameType itemType = ItemIngameType::None;
	engine::Image *iconImage = nullptr;
	engine::Button *btnSelect = nullptr;
	engine::Text *txtAmountItem = nullptr;
	const ItemIngameInfo *itemIngameInfo = nullptr;

	void UpdateDisplay();
	void Btnclick();

protected:
	void OnCreate() override;
};

} // namespace game
