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

// What the store does with one purchase: Duplicate delivers the paid transaction twice
// (a real store may), Pending takes the payment later (delivered at the next start).
enum class PurchaseOutcome { Success, UserCancelled, PaymentDeclined, ProductUnavailable, Pending, Duplicate };
// Late answers OnInitialized after lateSeconds of real time have passed (see Update).
enum class StoreInitialisation { Ready, Late, Failure, Never };

// "success", "cancel", "fail" (declined) or "pending", as the command line names them.
std::optional<PurchaseOutcome> ParseStoreOutcomeSetting(std::string_view text);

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
	double lateSeconds = 3.0;
	// The outcome of a purchase nothing scripted, and of the dialog's plain confirm.
	PurchaseOutcome defaultOutcome = PurchaseOutcome::Success;
};

// The in-app purchase service stand-in. Sells the products of its catalogue, keeps a
// ledger of transactions in the given storage (the player's store account: what was
// paid, which non-consumables are owned, when the subscription expires) and delivers
// purchases to the game's listener until they are complete. now gives epoch seconds. One per run, owned by the platform services; main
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
	// Advances a Late initialisation by realDelta seconds; answers it once they are spent.
	void Update(double realDelta);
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
	// The player chose how the purchase ends (the window's store dialog).
	void Answer(PurchaseOutcome outcome);
	// A confirmed non-consumable, or a subscription whose period has not run out.
	bool Owns(std::string_view productId) const;
	// Epoch seconds at which the latest paid period of a subscription ends; none when never bought.
	std::optional<double> SubscriptionExpiry(std::string_view productId) const;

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
	void AnswerInitialisation();
	bool IsLive(const LedgerEntry &entry, const Product &product) const;
	std::optional<PurchaseFailureReason> Refusal(const Product &product) const;

	MainThreadQueue &queue;
	StoreCatalogue catalogue;
	RealSecondsSource now;
	SimulatedStoreOptions options;
	PurchaseLedger ledger;
	PurchaseListener *listener = nullptr;
	bool initialized = false;
	double lateLeft = -1.0;   // seconds until a Late initialisation answers; < 0: none waiting
	std::vector<Product> products;
	std::map<std::string, PurchaseOutcome, std::less<>> script;
	bool restoreFails = false;
	std::optional<PurchaseConfirmation> confirmation;
	std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace engine
