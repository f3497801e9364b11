#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The item purchase popup ("Popup/BuyItemPopup") opened by an empty heal or rocket-rain
// button during a level: one unit for diamonds, coins or a rewarded ad. Pauses the game
// while open; closing restarts the HUD's countdown. Made from its template, cached.
class BuyItemPopup : public BaseUIMenu {
public:
	ItemIngameType typeItemSelected = ItemIngameType::Heal;
	bool isHealItem = true;
	engine::GameObject *healContent = nullptr;
	engine::GameObject *shieldContent = nullptr;
	engine::Text *amountItemTxt = nullptr;
	engine::Button *priceBtn = nullptr;
	engine::Button *coinBtn = nullptr;
	engine::Button *adsBtn = nullptr;
	engine::Text *priceTxt = nullptr;
	engine::Text *coinPriceTxt = nullptr;
	engine::Button *closeBtn = nullptr;
	int64_t price = 0;
	int64_t coinPrice = 0;

	// The first parameter true selects heal, false rocket rain.
	void Init(const std::vector<std::any> &initParams) override;
	void BuyWithDiamondButtonClick();
	void BuyWithCoinButtonClick();
	void BuyWithAdsButtonClick();
	void CloseButtonClick();

protected:
	void OnMenuCreate() override;
	void OnMenuDisable() override;

private:
	void NotEnough(bool diamonds);
};

} // namespace game
