#pragma once

#include "game/framework/Enums.h"
#include "game/items/ItemIngameData.h"

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

// One card of the shop's item offers: a single in-level item for diamonds or for a
// rewarded ad, with its icon, name, description, stock and price. Refreshed when shown
// and after each purchase; short of diamonds, it takes the shop to its diamonds page.
class ContentShopItem : public engine::Component {
public:
	int64_t price = 0;
	ItemIngameType itemType = ItemIngameType::Heal;
	ItemResourceType itemResourceType = ItemResourceType::Heal;
	ItemIngameData itemIngameData;
	engine::Image *iconItemSelected = nullptr;
	const ItemIngameInfo *itemIngameInfo = nullptr;
	engine::Button *buyDiamondBtn = nullptr;
	engine::Button *buyAdsBtn = nullptr;
	engine::Text *txtAmountItem = nullptr;
	engine::Text *txtPriceDiamond = nullptr;
	engine::Text *nameText = nullptr;
	engine::Text *detailText = nullptr;

	void Refresh();
	void BuyWithDiamond();
	void BuyWithAds();

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnEnable() override;

private:
	void TrackScreenFollow(bool withAd) const;
};

} // namespace game
