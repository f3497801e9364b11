/*
 * Gives each purchase and initialisation failure reason a fixed text, spelled like its enumerator.
 */
#include "engine/platform/PurchaseListener.h"

namespace engine {

const char *PurchaseFailureReasonName(PurchaseFailureReason reason)
{
	// There is no default case, so a compiler that warns about unhandled enumerators can point out
	// a reason added without a name.
	switch(reason)
	{
		case PurchaseFailureReason::UserCancelled: return "UserCancelled";
		case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
		case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
		case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
		case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
		case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
	}
	// Reached only by a value that matches none of the cases.
	return "?";
}

const char *InitializationFailureReasonName(InitializationFailureReason reason)
{
	switch(reason)
	{
		case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
		case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
		case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
	}
	return "?";
}

} // namespace engine
