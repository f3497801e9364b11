#pragma once

#include "game/framework/Enums.h"

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class RewardIconGraphic;

// One offer of the start-of-level booster choice: the booster's icon and name, an info
// button (shown only when the item description screen exists) and a button that takes it
// for a rewarded ad.
class ItemBoosterSlotController : public engine::Component {
public:
	ItemIngameType itemIngameType = ItemIngameType::None;
	ItemResourceType itemResourceType = ItemResourceType::None;
	RewardIconGraphic *itemIconImage = nullptr;
	engine::Text *itemName = nullptr;
	engine::Button *getItemAdsButton = nullptr;
	engine::Button *infoButton = nullptr;
	// What the ad button asks of the popup.
	std::function<void(ItemBoosterSlotController &)> onGetItem;

	// Shows the kind's icon and name and wires the buttons.
	void SetUp(ItemResourceType kind);
};

} // namespace game
