/*
 * Runs one shop button: it shows what an offer gives and costs, and carries out the purchase when
 * tapped. The item type picks one of three paths: a rewarded ad for the free offers, diamonds for
 * the gold boxes, and IAPManager for everything else. Amounts are filled on enable and again at
 * each UpdateData event, from upgrade costs cached in the object, while a store price arrives
 * later through a routine that waits for the store.
 */
#include "game/store/BuyIAP.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/store/API.h"
#include "game/store/IAPManager.h"
#include "game/store/IAPShopPopup.h"

#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr int32_t kFlyingIcons = 10;

// Fetched again at each use instead of being kept, so the next fill works from whatever
// configuration is live by then.
const remote::IAPConfig &Config() { return IAPManager::LiveConfig(); }

// Writes 250 as "+250"; a button that has no such label is skipped.
void Fill(engine::Text *text, int64_t amount)
{
	if(text)
		text->SetText("+" + std::to_string(amount));
}

} // namespace

void BuyIAP::OnEnable()
{
	// A new hero raises the upgrade costs the coin offers follow: what they show follows too.
	EventDispatcher::I().ListenWhileEnabled(*this, EventID::UpdateData, [this](const void *, const std::any &) {
		FillAmounts();
	});
	// The listener works only while the button is enabled, so changes made in the meantime are
	// caught up here.
	FillAmounts();
}

// The cached upgrade costs must be refreshed first, because ShownCoins and GoldBoxCoins compute
// from them. Without game data the last cached values stay in use.
void BuyIAP::FillAmounts()
{
	if(GameData::IsInstanceValid())
	{
		highestCoinUpgrade = GameData::I().HighestCoinUpgradeCharacterCurrent();
		averageCoinUpgrade = GameData::I().AverageCoinUpgradeCharacter();
	}
	const int64_t coins = ShownCoins();
	const int64_t diamonds = ShownDiamonds();
	// A zero amount leaves the label as it was, since most offers give only one of the two
	// currencies. The free offers write theirs even at zero.
	if(coins > 0 || itemType == ItemType::coinFree)
		Fill(txtAmountCoin, coins);
	if(diamonds > 0 || itemType == ItemType::diamonFree)
		Fill(txtAmountDiamon, diamonds);
	if(itemType == ItemType::buyBillionarePack && txtOther)
		txtOther->SetText(textOther);
	// Only the gold boxes get their price here; a store product's price comes from
	// ShowPriceWhenReady.
	if(!IsStoreProduct() && itemType != ItemType::coinFree && itemType != ItemType::diamonFree)
		SetPrice(std::to_string(DiamondPrice()));
}

void BuyIAP::OnStart()
{
	if(button)
	{
		// The listener holds a handle, not a bare this, so a tap that arrives after the component
		// is gone finds no live object and does nothing.
		const engine::Handle<BuyIAP> self = HandleAs<BuyIAP>();
		button->AddListener([self] {
			if(BuyIAP *buy = self.Live())
				buy->ClickBuy();
		});
	}
	if(IsStoreProduct())
		StartRoutine("ShowPriceWhenReady", ShowPriceWhenReady());
}

// An item type not listed here counts as a store product, so a new offer paid with diamonds or an
// ad has to be added to this list.
bool BuyIAP::IsStoreProduct() const
{
	switch(itemType)
	{
		case ItemType::coinFree:
		case ItemType::diamonFree:
		case ItemType::buyBoxOfGoldPack:
		case ItemType::buyBigBoxOfGoldPack:
		case ItemType::buyLargeBoxOfGoldPack: return false;
		default: return true;
	}
}

// Coins for the label only; store products are not credited here. With a highest upgrade cost of
// 1200 and a multiplier of 5, the coin pack, subscription and remove-ads pack show +6000.
int64_t BuyIAP::ShownCoins() const
{
	const remote::IAPConfig &c = Config();
	const int64_t hx = engine::SaturatingMultiply(highestCoinUpgrade, IAPManager::CoinMultiplier());
	switch(itemType)
	{
		case ItemType::buyCoin:
		case ItemType::buySub:
		case ItemType::buyRemoveAdsPack: return hx;
		case ItemType::buyStarterPack: return c.AmountCoinPackStarter;
		// The ad pays the average upgrade, and the button says so.
		case ItemType::coinFree: return averageCoinUpgrade;
		case ItemType::buyBoxOfGoldPack:
		case ItemType::buyBigBoxOfGoldPack:
		case ItemType::buyLargeBoxOfGoldPack: return GoldBoxCoins();
		case ItemType::buyRamboRecruit: return c.AmountCoinRamboPack;
		default: return 0;
	}
}

int64_t BuyIAP::ShownDiamonds() const
{
	const remote::IAPConfig &c = Config();
	switch(itemType)
	{
		case ItemType::buyDiamond: return c.AmountDiamonPack1;
		case ItemType::buySub: return c.AmountDiamonSub;
		case ItemType::buyRemoveAdsPack: return c.AmountDiamonPackRemoveAds;
		case ItemType::buyStarterPack: return c.AmountDiamonPackStarter;
		case ItemType::diamonFree: return c.AmountDiamonFree;
		case ItemType::buyBagOfDiamondPack: return c.AmountBagOfDiamond;
		case ItemType::buyPileOfDiamondPack: return c.AmountPileOfDiamond;
		case ItemType::buyBoxOfDiamondPack: return c.AmountBoxOfDiamond;
		case ItemType::buyFineBoxOfDiamondPack: return c.AmountFineBoxOfDiamond;
		case ItemType::buyEpicBoxOfDiamondPack: return c.AmountEpicBoxOfDiamond;
		case ItemType::buyRamboRecruit: return c.AmountDiamondRamboPack;
		case ItemType::buyBillionarePack: return c.AmountDiamondBillionarePack;
		default: return 0;
	}
}

int64_t BuyIAP::DiamondPrice() const
{
	const remote::IAPConfig &c = Config();
	switch(itemType)
	{
		case ItemType::buyBoxOfGoldPack: return c.priceBoxOfGold;
		case ItemType::buyBigBoxOfGoldPack: return c.priceBigBoxOfGold;
		case ItemType::buyLargeBoxOfGoldPack: return c.priceLargeBoxOfGold;
		default: return 0;
	}
}

// Boxes are worth a multiple of the average upgrade cost, so they grow with the player's heroes:
// at an average of 300 they hold 1500, 3000 and 7500 coins. This serves both the label and the
// payout, which keeps the two on one formula.
int64_t BuyIAP::GoldBoxCoins() const
{
	switch(itemType)
	{
		case ItemType::buyBoxOfGoldPack: return engine::SaturatingMultiply(5, averageCoinUpgrade);
		case ItemType::buyBigBoxOfGoldPack: return engine::SaturatingMultiply(10, averageCoinUpgrade);
		case ItemType::buyLargeBoxOfGoldPack: return engine::SaturatingMultiply(25, averageCoinUpgrade);
		default: return 0;
	}
}

void BuyIAP::SetPrice(const std::string &text)
{
	if(priceText)
		priceText->SetText(text);
	if(priceTextmesh)
		priceTextmesh->SetText(text);
}

engine::Routine BuyIAP::ShowPriceWhenReady()
{
	// The button can start before the store exists or has finished initializing, so both are
	// checked, in that order, before the instance is touched.
	co_await engine::WaitUntil([] { return IAPManager::Exists() && IAPManager::Instance().IsInitialized(); });
	IAPManager &store = IAPManager::Instance();
	const std::string *id = nullptr;
	// Keep this switch in step with the one in ClickBuy: a product missing here shows no store
	// price, and one missing there ignores the tap.
	switch(itemType)
	{
		case ItemType::buyRemoveAds: id = &store.removeAds; break;
		case ItemType::buyCoin: id = &store.buyCoinPack1; break;
		case ItemType::buyDiamond: id = &store.buyDiamondPack1; break;
		case ItemType::buySub: id = &store.buySub; break;
		case ItemType::buyRemoveAdsPack: id = &store.buyRemoveAdsPack; break;
		case ItemType::buyItemPack: id = &store.buyItemPack; break;
		case ItemType::buyStarterPack: id = &store.buyStarterPack; break;
		case ItemType::buyBagOfDiamondPack: id = &store.buyBagOfDiamondPack; break;
		case ItemType::buyPileOfDiamondPack: id = &store.buyPileOfDiamondPack; break;
		case ItemType::buyBoxOfDiamondPack: id = &store.buyBoxOfDiamondPack; break;
		case ItemType::buyFineBoxOfDiamondPack: id = &store.buyFineBoxOfDiamondPack; break;
		case ItemType::buyEpicBoxOfDiamondPack: id = &store.buyEpicBoxOfDiamondPack; break;
		case ItemType::buyRamboRecruit: id = &store.buyRamboRecruit; break;
		case ItemType::buyWeaponSupport: id = &store.buyWeaponSupport; break;
		case ItemType::buyBillionarePack: id = &store.buyBillionnarePack; break;
		default: break;
	}
	if(!id)
		co_return;
	const std::string price = store.GetProducePriceFromStore(*id);
	// The subscription price gets its period appended, so "$4.99" reads "$4.99/week".
	SetPrice(itemType == ItemType::buySub ? price + "/week" : price);
}

void BuyIAP::ClickBuy()
{
	// The ad and diamond offers leave before the store check, so they work even when no IAPManager
	// exists. A store product tapped that early does nothing.
	if(itemType == ItemType::coinFree || itemType == ItemType::diamonFree)
	{
		WatchAdFor(itemType == ItemType::diamonFree);
		return;
	}
	if(!IsStoreProduct())
	{
		BuyGoldBox();
		return;
	}
	if(!IAPManager::Exists())
		return;
	IAPManager &store = IAPManager::Instance();
	switch(itemType)
	{
		case ItemType::buyRemoveAds: store.BuyRemoveAds(); break;
		case ItemType::buyCoin: store.BuyCoin(); break;
		case ItemType::buyDiamond: store.BuyDiamond(); break;
		case ItemType::buySub: store.BuySub(); break;
		case ItemType::buyRemoveAdsPack: store.BuyRemoveAdsPack(); break;
		case ItemType::buyItemPack: store.BuyItemPack(); break;
		case ItemType::buyStarterPack: store.BuyStarterPack(); break;
		case ItemType::buyBagOfDiamondPack: store.BuyBagOFDiamond(); break;
		case ItemType::buyPileOfDiamondPack: store.BuyPileOfDiamond(); break;
		case ItemType::buyBoxOfDiamondPack: store.BuyBoxOfDiamond(); break;
		case ItemType::buyFineBoxOfDiamondPack: store.BuyFineBoxOfDiamond(); break;
		case ItemType::buyEpicBoxOfDiamondPack: store.BuyEpicBoxOfDiamond(); break;
		case ItemType::buyRamboRecruit: store.BuyRamboRecruit(); break;
		case ItemType::buyWeaponSupport: store.BuyWeaponSupport(); break;
		case ItemType::buyBillionarePack: store.BuyBillionnarePack(); break;
		default: break;
	}
}

void BuyIAP::BuyGoldBox()
{
	if(!GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	// Refreshes the average just before paying out, so GoldBoxCoins uses the current cost even if
	// the label was filled earlier.
	averageCoinUpgrade = data.AverageCoinUpgradeCharacter();
	const int64_t price = DiamondPrice();
	// Having exactly the price is enough: 100 diamonds buy a box priced 100 and leave 0.
	if(data.Diamond() < price)
	{
		// Short of diamonds: the shop shows where to get them, and nothing is spent.
		if(IAPShopPopup::IsInstanceValid())
			IAPShopPopup::I().SelectPageLerp(IAPShopPopup::kDiamondPage);
		else if(CanvasManager *stack = CanvasManager::TryGet())
			stack->Push(GlobalUIInfo::IAPShopPopup, {std::any(IAPShopPopup::kDiamondPage)});
		return;
	}
	// The price is taken before the coins are handed to the effect. The event goes out last, so
	// listeners, this button's own FillAmounts among them, refresh after the purchase.
	data.SetDiamond(data.Diamond() - price);
	AddItemEffectManager::Show(ItemResourceType::Coin, GoldBoxCoins(), kFlyingIcons);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
}

void BuyIAP::WatchAdFor(bool diamonds)
{
	API *api = API::TryGet();
	if(!api)
		return;
	// The callback captures only the currency flag, not this button, so the reward is still paid
	// if the shop closes while the ad plays.
	api->ShowReward(
		[diamonds](bool watched) {
			if(!watched || !GameData::IsInstanceValid())
				return;
			// The amount is worked out when the ad ends, not when it was tapped, so it follows the
			// upgrade costs and configuration of that moment.
			const int64_t amount = diamonds ? Config().AmountDiamonFree : GameData::I().AverageCoinUpgradeCharacter();
			AddItemEffectManager::Show(diamonds ? ItemResourceType::Diamond : ItemResourceType::Coin, amount, kFlyingIcons);
		},
		diamonds ? RewardPlaceID::GetDiamiondAds : RewardPlaceID::GetCoinAds);
}

} // namespace game
