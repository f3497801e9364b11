#pragma once

#include "game/framework/BaseUIMenu.h"
#include "game/framework/Enums.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// What a reward kind is: its icon, name and description from the reward descriptions,
// opened by the screens that offer items ("Popup/DetailItemPopup" with the kind).
class DetailItemPopup : public BaseUIMenu {
public:
	engine::Button *closeButton = nullptr;
	// Holds the kind's drawn icon.
	engine::GameObject *iconItemImage = nullptr;
	engine::Text *titleText = nullptr;
	engine::Text *detailText = nullptr;
	ItemResourceType itemResourceType = ItemResourceType::Coin;

	static void Build(engine::GameObject &root);

	// Parameter: the ItemResourceType to describe (a missing one keeps the last, coins at first).
	void Init(const std::vector<std::any> &initParams) override;
	void Init(ItemResourceType kind);
	void Close();
};

} // namespace game
