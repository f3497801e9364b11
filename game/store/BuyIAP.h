#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// Which offer a shop button sells. The numbers are the authored values of the screens.
enum class ItemType : int32_t {
	buyRemoveAds = 0, buyCoin = 1, buyDiamond = 2, buySub = 3, buyRemoveAdsPack = 4, buyItemPack = 5,
	buyStarterPack = 6, coinFree = 7, diamonFree = 8, buyBoxOfGoldPack = 9, buyBigBoxOfGoldPack = 10,
	buyLargeBoxOfGoldPack = 11, buyBagOfDiamondPack = 12, buyPileOfDiamondPack = 13, buyBoxOfDiamondPack = 14,
	buyFineBoxOfDiamondPack = 15, buyEpicBoxOfDiamondPack = 16, buyRamboRecruit = 17, buyWeaponSupport = 18,
	buyBillionarePack = 19,
};

// The buy button of one shop offer: shows the offer's amounts and price and, on a click,
// starts the store purchase, the rewarded ad, or the exchange of diamonds for coins.
// Amounts are filled each time it is shown; the price once the store is ready.
class BuyIAP : public engine::Component {
public:
	ItemType itemType = ItemType::buyCoin;
	engine::Button *button = nullptr;
	engine::Text *priceText = nullptr;
	engine::Text *priceTextmesh = nullptr;
	engine::Text *txtAmountCoin = nullptr;
	engine::Text *txtAmountDiamon = nullptr;
	engine::Text *txtOther = nullptr;
	std::string textOther;
	int64_t highestCoinUpgrade = 0;
	int64_t averageCoinUpgrade = 0;

	void ClickBuy();
	// The coins and diamonds this offer shows ("+{0}"): what a purchase of it grants.
	int64_t ShownCoins() const;
	int64_t ShownDiamonds() const;
	// Diamonds a gold box costs; 0 for the other offers.
	int64_t DiamondPrice() const;
	// The coins a gold box gives for its diamonds.
	int64_t GoldBoxCoins() const;
	bool IsStoreProduct() const;

protected:
	void OnEnable() override;
	void OnStart() override;

private:
	void FillAmounts();
	engine::Routine ShowPriceWhenReady();
	void SetPrice(const std::string &text);
	void BuyGoldBox();
	void WatchAdFor(bool diamonds);
};

} // namespace game
