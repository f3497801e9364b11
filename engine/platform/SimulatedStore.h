#pragma once

#include "engine/platform/Product.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/platform/PurchaseListener.h"
#include "engine/platform/RealSeconds.h"
#include "engine/platform/StoreCatalogue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MainThreadQueue;
class TextStorage;

enum class PurchaseOutcome { Success, UserCancelled, PaymentDeclined, ProductUnavailable, Pending };
enum class StoreInitialisation { Ready, Failure, Never };

// The purchase waiting for the player's answer in a window run; the UI draws
// "Buy <title> for <price>?" from it and calls Confirm or Cancel.
struct PurchaseConfirmation {
	std::string productId;
	std::string title;
	std::string price;
};

struct SimulatedStoreOptions {
	bool window = false;   // window: each purchase waits for Confirm or Cancel
	StoreInitialisation initialisation = StoreInitialisation::Ready;
	InitializationFailureReason failureReason = InitializationFailureReason::PurchasingUnavailable;
};

// The in-app purchase service stand-in. Sells the products of its catalogue, keeps a
// ledger of transactions in the given storage and delivers purchases to the game's
// listener until they are complete. One per run, owned by the platform services; main
// thread only; the listener and storage must outlive it. Every listener call and
// callback is posted to the main-thread queue.
class SimulatedStore {
public:
	SimulatedStore(MainThreadQueue &queue, TextStorage &storage, StoreCatalogue catalogue, RealSecondsSource now,
		SimulatedStoreOptions options = {});
	~SimulatedStore();
	SimulatedStore(const SimulatedStore &) = delete;
	SimulatedStore &operator=(const SimulatedStore &) = delete;

	// Answers OnInitialized (then delivers again every purchase still pending in the
	// ledger, with its original id) or OnInitializeFailed; with initialisation Never,
	// nothing. Calling it again starts over with the new products and listener.
	void Initialize(std::vector<ProductDef> products, PurchaseListener &listener);
	bool IsInitialized() const { return initialized; }
	// The outcome scripted for the product decides (Success when none is). A success
	// is written to the ledger as pending before it is delivered; Pending writes it and
	// delivers nothing now, as if the app had been closed before the answer.
	void InitiatePurchase(std::string_view productId);
	// Marks a purchase the listener answered Pending as done; it is not delivered again.
	void ConfirmPendingPurchase(std::string_view transactionId);
	// Delivers again, with their original ids, every confirmed non-consumable and every
	// subscription still live; then done(true). done(false) when not initialised or
	// scripted to fail.
	void RestoreTransactions(std::function<void(bool)> done);
	// A declared product (available or not); null for an id not declared.
	const Product *Find(std::string_view id) const;

	std::optional<PurchaseConfirmation> PendingConfirmation() const { return confirmation; }
	void Confirm();
	// The player declined: UserCancelled.
	void Cancel();

	void ScriptPurchase(std::string_view productId, PurchaseOutcome outcome);
	void ScriptRestoreFailure(bool fails) { restoreFails = fails; }
	const PurchaseLedger &Ledger() const { return ledger; }

private:
	PurchaseOutcome ScriptedOutcome(std::string_view productId) const;
	// Closes the confirmation dialog; the product it was for, if still declared.
	const Product *TakeConfirmation();
	void Proceed(const Product &product, PurchaseOutcome outcome);
	void PostDelivery(const std::string &transactionId, bool restoring);
	void Deliver(const std::string &transactionId, bool restoring);
	void PostFailure(Product product, PurchaseFailureReason reason);
	bool IsLive(const LedgerEntry &entry, const Product &product) const;
	std::optional<PurchaseFailureReason> Refusal(const Product &product) const;

	MainThreadQueue &queue;
	StoreCatalogue catalogue;
	RealSecondsSource now;
	SimulatedStoreOptions options;
	PurchaseLedger ledger;
	PurchaseListener *listener = nullptr;
	bool initialized = false;
	std::vector<Product> products;
	std::map<std::string, PurchaseOutcome, std::less<>> script;
	bool restoreFails = false;
	std::optional<PurchaseConfirmation> confirmation;
	std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace engine
