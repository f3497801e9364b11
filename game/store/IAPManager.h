#pragma once

#include "game/store/IAPTransactionRecord.h"

#include "engine/platform/PurchaseListener.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Services.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class SimulatedStore;
}

namespace game {

namespace remote {
struct IAPConfig;
}

// Sells the real-money products through the platform's purchase service and grants
// what they contain. It starts once the remote configuration is read (the ids and
// amounts are remote), declares the fifteen products, buys on request and grants in
// ProcessPurchase, the only path that grants: coins, diamonds, items, the recruit
// character and the purchase flags go to the progress store in one save together with
// the transaction id, and only then is the purchase answered complete. A transaction
// already granted re-applies its flags only. Lives on the persistent root.
class IAPManager : public engine::SceneService<IAPManager>, public engine::PurchaseListener {
public:
	static constexpr std::string_view kSuccessToast = "Successfully Purchase";
	static constexpr std::string_view kRestoredToast = "Restore Purchases Succesful";

	// The purchase service's controller and extensions once initialised (the simulated
	// store is both); both present means initialised.
	static inline engine::SimulatedStore *m_StoreController = nullptr;
	static inline engine::SimulatedStore *m_StoreExtensionProvider = nullptr;

	std::string removeAds;
	std::string buyDiamondPack1;
	std::string buyCoinPack1;
	std::string buySub;
	std::string buyRemoveAdsPack;
	std::string buyItemPack;
	std::string buyStarterPack;
	std::string buyRamboRecruit;
	std::string buyWeaponSupport;
	std::string buyBillionnarePack;
	std::string buyBagOfDiamondPack;
	std::string buyPileOfDiamondPack;
	std::string buyBoxOfDiamondPack;
	std::string buyFineBoxOfDiamondPack;
	std::string buyEpicBoxOfDiamondPack;

	IAPManager();
	~IAPManager() override;

	void BuyRemoveAds() { BuyProductID(removeAds); }
	void BuyCoin() { BuyProductID(buyCoinPack1); }
	void BuyDiamond() { BuyProductID(buyDiamondPack1); }
	void BuySub() { BuyProductID(buySub); }
	void BuyRemoveAdsPack() { BuyProductID(buyRemoveAdsPack); }
	void BuyItemPack() { BuyProductID(buyItemPack); }
	void BuyStarterPack() { BuyProductID(buyStarterPack); }
	void BuyRamboRecruit() { BuyProductID(buyRamboRecruit); }
	void BuyWeaponSupport() { BuyProductID(buyWeaponSupport); }
	void BuyBillionnarePack() { BuyProductID(buyBillionnarePack); }
	void BuyBagOFDiamond() { BuyProductID(buyBagOfDiamondPack); }
	void BuyPileOfDiamond() { BuyProductID(buyPileOfDiamondPack); }
	void BuyBoxOfDiamond() { BuyProductID(buyBoxOfDiamondPack); }
	void BuyFineBoxOfDiamond() { BuyProductID(buyFineBoxOfDiamondPack); }
	void BuyEpicBoxOfDiamond() { BuyProductID(buyEpicBoxOfDiamondPack); }

	void BuyProductID(const std::string &productId);
	bool IsInitialized() const;
	// The store's price text; empty while the store has no product list.
	std::string GetProducePriceFromStore(std::string_view productId) const;
	void RestorePurchases();
	// The subscriber's daily coins and diamonds (and no ads): when just bought, or once
	// per calendar day after the day last rewarded.
	void SubscriptionReward(bool justBought);

	// The fifteen ids in the order they are declared to the store.
	std::array<const std::string *, 15> ProductIds() const;
	// Takes the ids from the remote record, trimmed; a blank id keeps the one held.
	void TakeProductIds(const remote::IAPConfig &config);
	const IAPTransactionRecord &Transactions() const { return transactions; }

	// The live remote pack amounts and ids (all zero without the remote configuration).
	static const remote::IAPConfig &LiveConfig();
	// The remote multiplier of the coin offers that follow the upgrade costs (X).
	static int64_t CoinMultiplier();

	// The purchase service's side.
	void OnInitialized() override;
	void OnInitializeFailed(engine::InitializationFailureReason reason) override;
	engine::PurchaseProcessingResult ProcessPurchase(const engine::Product &product,
		std::string_view transactionId) override;
	void OnPurchaseFailed(const engine::Product &product, engine::PurchaseFailureReason reason) override;

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnDestroy() override;

private:
	engine::Routine StartWhenRemoteRead();
	void InitializePurchasing();
	void SendIAPEvent(const std::string &productId, const char *result);

	engine::SimulatedStore *store = nullptr;
	bool initializing = false;
	IAPTransactionRecord transactions;
};

} // namespace game
