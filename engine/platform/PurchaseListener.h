#pragma once

#include "engine/platform/Product.h"

#include <string_view>

namespace engine {

enum class PurchaseProcessingResult { Complete, Pending };

enum class PurchaseFailureReason {
	UserCancelled,
	PaymentDeclined,
	ProductUnavailable,
	PurchasingUnavailable,
	ExistingPurchasePending,
	DuplicateTransaction,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

const char *PurchaseFailureReasonName(PurchaseFailureReason reason);
const char *InitializationFailureReasonName(InitializationFailureReason reason);

// What the game implements to hear from the store. Every call arrives on the main thread
// from a queue drain, never inside the store call that caused it. ProcessPurchase must
// grant idempotently by transaction id: a purchase is delivered again (same id) at the
// next initialisation until it is answered Complete or confirmed, and restores deliver
// owned products again.
class PurchaseListener {
public:
	virtual ~PurchaseListener() = default;

	virtual void OnInitialized() = 0;
	virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
	// Pending: the game confirms later with ConfirmPendingPurchase (after it has saved).
	virtual PurchaseProcessingResult ProcessPurchase(const Product &product, std::string_view transactionId) = 0;
	virtual void OnPurchaseFailed(const Product &product, PurchaseFailureReason reason) = 0;
};

} // namespace engine
