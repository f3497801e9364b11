/*
 * Runs purchases against the declared products and a stored ledger, reporting to one listener
 * through the main-thread queue. InitiatePurchase checks Refusal, then either waits in
 * confirmation for Confirm, Cancel or Answer, or goes straight to Proceed, which records the
 * payment as Pending and posts a delivery. Deliver marks the entry Confirmed when the listener
 * answers Complete; otherwise it stays Pending and the next successful initialisation posts it
 * again. Purchases and restores fail until Initialize has been answered. Posted listener calls
 * hold a weak reference to lifetime, so they do nothing once the store is destroyed.
 */
#include "engine/platform/SimulatedStore.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

constexpr double kSecondsPerDay = 86'400.0;

// None means the payment goes through or is under way, which is what lets Proceed write a ledger
// entry; a reason means nothing is recorded.
std::optional<PurchaseFailureReason> FailureOf(PurchaseOutcome outcome)
{
	switch(outcome)
	{
		case PurchaseOutcome::UserCancelled: return PurchaseFailureReason::UserCancelled;
		case PurchaseOutcome::PaymentDeclined: return PurchaseFailureReason::PaymentDeclined;
		case PurchaseOutcome::ProductUnavailable: return PurchaseFailureReason::ProductUnavailable;
		case PurchaseOutcome::Success:
		case PurchaseOutcome::Pending:
		case PurchaseOutcome::Duplicate: break;
	}
	return std::nullopt;
}

} // namespace

// Matches the exact lower-case text. ProductUnavailable and Duplicate have no text here.
std::optional<PurchaseOutcome> ParseStoreOutcomeSetting(std::string_view text)
{
	if(text == "success")
		return PurchaseOutcome::Success;
	if(text == "cancel")
		return PurchaseOutcome::UserCancelled;
	if(text == "fail")
		return PurchaseOutcome::PaymentDeclined;
	if(text == "pending")
		return PurchaseOutcome::Pending;
	return std::nullopt;
}

// An empty now is replaced by SystemRealSeconds(), so payment and expiry times have a clock to
// call.
SimulatedStore::SimulatedStore(MainThreadQueue &queue, TextStorage &storage, StoreCatalogue catalogue,
	RealSecondsSource now, SimulatedStoreOptions options)
	: queue(queue), catalogue(std::move(catalogue)), now(now ? std::move(now) : SystemRealSeconds()),
	options(options), ledger(storage)
{
	ledger.Load();
}

SimulatedStore::~SimulatedStore() = default;

// Resets the listener, products, countdown and any open confirmation, which closes without a
// failure being reported. The ledger and the scripted outcomes survive.
void SimulatedStore::Initialize(std::vector<ProductDef> declared, PurchaseListener &target)
{
	listener = &target;
	initialized = false;
	lateLeft = -1.0;
	confirmation.reset();
	products.clear();
	for(ProductDef &def : declared)
	{
		Product product;
		if(const Product *known = catalogue.Find(def.id))
		{
			product = *known;
			// Title and price still come from the catalogue, but the declared type decides how
			// purchases, ownership and expiry are treated.
			if(known->type != def.type)
				Log::Warning("store: " + def.id + " is declared " + ProductTypeName(def.type) + " but sold as "
					+ ProductTypeName(known->type) + "; the declaration holds");
		}
		else
		{
			// Kept in the list although it cannot be bought, so that Find knows it and an older
			// pending purchase of it can still be delivered.
			product.id = def.id;
			product.title = def.id;
			product.available = false;
			Log::Warning("store: " + def.id + " is not in the store catalogue");
		}
		product.type = def.type;
		products.push_back(std::move(product));
	}

	// lateLeft is still -1 here, so Update will not answer either.
	if(options.initialisation == StoreInitialisation::Never)
		return;
	if(options.initialisation == StoreInitialisation::Late)
	{
		lateLeft = options.lateSeconds;
		return;
	}
	AnswerInitialisation();
}

void SimulatedStore::Update(double realDelta)
{
	if(lateLeft < 0.0)
		return;
	// With lateSeconds 3.0 and frames of 0.5, the sixth call brings lateLeft to 0 and answers.
	lateLeft -= realDelta;
	if(lateLeft <= 0.0)
	{
		// Back to the idle value, so the answer is given once per Initialize.
		lateLeft = -1.0;
		AnswerInitialisation();
	}
}

void SimulatedStore::AnswerInitialisation()
{
	std::weak_ptr<int> alive = lifetime;
	PurchaseListener *to = listener;
	if(!to)
		return;
	// False for an empty product list too, which then fails with NoProductsAvailable.
	const bool anyAvailable = std::any_of(products.begin(), products.end(), [](const Product &p) { return p.available; });
	if(options.initialisation == StoreInitialisation::Failure || !anyAvailable)
	{
		// A configured failure wins over the lack of products. In both cases initialized stays
		// false, so later purchases are refused with PurchasingUnavailable.
		const InitializationFailureReason reason = options.initialisation == StoreInitialisation::Failure
			? options.failureReason : InitializationFailureReason::NoProductsAvailable;
		queue.Post([alive, to, reason] {
			if(!alive.expired())
				to->OnInitializeFailed(reason);
		});
		return;
	}
	// Set at once, not when OnInitialized runs, so a purchase started in between is accepted.
	initialized = true;
	queue.Post([alive, to] {
		if(!alive.expired())
			to->OnInitialized();
	});
	// Purchases paid for but never completed (answered Pending, or the app closed
	// before the answer) come back until the game completes or confirms them.
	for(const LedgerEntry &entry : ledger.Entries())
		if(entry.state == TransactionState::Pending)
			PostDelivery(entry.id, false);
}

const Product *SimulatedStore::Find(std::string_view id) const
{
	for(const Product &product : products)
		if(product.id == id)
			return &product;
	return nullptr;
}

void SimulatedStore::ScriptPurchase(std::string_view productId, PurchaseOutcome outcome)
{
	// A later script for the same product replaces the earlier one. It is not used up by a
	// purchase, so it holds for all that follow.
	script.insert_or_assign(std::string(productId), outcome);
}

std::optional<PurchaseFailureReason> SimulatedStore::Refusal(const Product &product) const
{
	if(!initialized)
		return PurchaseFailureReason::PurchasingUnavailable;
	if(!product.available)
		return PurchaseFailureReason::ProductUnavailable;
	// One dialog at a time: while it is open, purchases of other products are refused as well.
	if(confirmation)
		return PurchaseFailureReason::ExistingPurchasePending;
	for(const LedgerEntry &entry : ledger.Entries())
	{
		if(entry.product != product.id)
			continue;
		if(entry.state == TransactionState::Pending)
			return PurchaseFailureReason::ExistingPurchasePending;
		// A confirmed consumable or a lapsed subscription passes this test and can be bought
		// again.
		if(product.type == ProductType::NonConsumable || (product.type == ProductType::Subscription && IsLive(entry, product)))
			return PurchaseFailureReason::DuplicateTransaction;
	}
	return std::nullopt;
}

void SimulatedStore::InitiatePurchase(std::string_view productId)
{
	const Product *product = Find(productId);
	if(!product)
	{
		// The listener is told about a failure by product, so an undeclared id gets a placeholder
		// that carries the id as its title.
		Product unknown;
		unknown.id = std::string(productId);
		unknown.title = unknown.id;
		unknown.available = false;
		PostFailure(std::move(unknown), initialized ? PurchaseFailureReason::ProductUnavailable
			: PurchaseFailureReason::PurchasingUnavailable);
		return;
	}
	if(std::optional<PurchaseFailureReason> refusal = Refusal(*product))
	{
		PostFailure(*product, *refusal);
		return;
	}
	if(options.window)
	{
		// Nothing is recorded or posted yet; Confirm, Cancel or Answer continues from here.
		confirmation = PurchaseConfirmation{product->id, product->title, product->price};
		return;
	}
	Proceed(*product, ScriptedOutcome(product->id));
}

PurchaseOutcome SimulatedStore::ScriptedOutcome(std::string_view productId) const
{
	auto it = script.find(productId);
	return it == script.end() ? options.defaultOutcome : it->second;
}

const Product *SimulatedStore::TakeConfirmation()
{
	if(!confirmation)
		return nullptr;
	// Taken out before the reset destroys it. Closing the dialog first also means a second Confirm
	// or Cancel finds nothing to act on.
	const std::string id = std::move(confirmation->productId);
	confirmation.reset();
	return Find(id);
}

void SimulatedStore::Confirm()
{
	if(const Product *product = TakeConfirmation())
		Proceed(*product, ScriptedOutcome(product->id));
}

void SimulatedStore::Cancel()
{
	if(const Product *product = TakeConfirmation())
		PostFailure(*product, PurchaseFailureReason::UserCancelled);
}

// The given outcome is used directly, past any scripted or default one.
void SimulatedStore::Answer(PurchaseOutcome outcome)
{
	if(const Product *product = TakeConfirmation())
		Proceed(*product, outcome);
}

void SimulatedStore::Proceed(const Product &product, PurchaseOutcome outcome)
{
	if(std::optional<PurchaseFailureReason> failure = FailureOf(outcome))
	{
		PostFailure(product, *failure);
		return;
	}
	const std::string id = ledger.NextTransactionId();
	const double paidAt = now();
	// Paid at 1,000,000 with a period of 30 days, a subscription expires at 1,000,000 + 30 *
	// 86,400 = 3,592,000. Other types store 0.
	const double expires = product.type == ProductType::Subscription ? paidAt + product.periodDays * kSecondsPerDay : 0.0;
	// Recorded before anything is delivered, so a purchase interrupted from here on is
	// redelivered at the next start.
	ledger.Add(LedgerEntry{id, product.id, TransactionState::Pending, paidAt, expires});
	// Until it is delivered and completed, or confirmed, Refusal answers ExistingPurchasePending
	// for this product.
	if(outcome == PurchaseOutcome::Pending)
	{
		Log::Info("store: " + product.id + " is waiting for its payment (" + id + ")");
		return;
	}
	// This delivery may confirm the entry, so the second one of a Duplicate passes restoring as
	// true to get past the check in Deliver.
	PostDelivery(id, false);
	// A store may hand the same transaction over twice; the game must grant it once.
	if(outcome == PurchaseOutcome::Duplicate)
		PostDelivery(id, true);
}

void SimulatedStore::PostDelivery(const std::string &transactionId, bool restoring)
{
	std::weak_ptr<int> alive = lifetime;
	queue.Post([this, alive, transactionId, restoring] {
		if(!alive.expired())
			Deliver(transactionId, restoring);
	});
}

void SimulatedStore::Deliver(const std::string &transactionId, bool restoring)
{
	// Looked up when the task runs, because the ledger may have changed since it was posted.
	const LedgerEntry *entry = ledger.Find(transactionId);
	if(!entry || !listener)
		return;
	// Two deliveries of one purchase can be queued (an initialisation twice); once
	// confirmed it is not delivered again except by a restore.
	if(!restoring && entry->state == TransactionState::Confirmed)
		return;
	const Product *product = Find(entry->product);
	if(!product)
	{
		// The entry keeps its state, so a pending one is delivered after a later Initialize that
		// declares the product.
		Log::Warning("store: " + transactionId + " is for " + entry->product + ", which the game did not declare");
		return;
	}
	// Copied: the listener may start another purchase, which grows the ledger and the
	// entry pointer would dangle.
	const Product delivered = *product;
	PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
	try
	{
		result = listener->ProcessPurchase(delivered, transactionId);
	}
	catch(const std::exception &e)
	{
		// The state is left alone, so a pending purchase comes back at the next successful
		// initialisation.
		Log::Error("store: the purchase handler threw for " + transactionId + ": " + e.what());
		return;
	}
	// Uses the id, not entry, which the listener call may have left dangling. A restoring delivery
	// does not change the ledger.
	if(!restoring && result == PurchaseProcessingResult::Complete)
		ledger.SetState(transactionId, TransactionState::Confirmed);
}

// Takes the product by value, since a new Initialize may clear the list before the task runs.
void SimulatedStore::PostFailure(Product product, PurchaseFailureReason reason)
{
	Log::Info("store: purchase of " + product.id + " failed: " + PurchaseFailureReasonName(reason));
	std::weak_ptr<int> alive = lifetime;
	PurchaseListener *to = listener;
	if(!to)
		return;
	queue.Post([alive, to, product = std::move(product), reason] {
		if(!alive.expired())
			to->OnPurchaseFailed(product, reason);
	});
}

void SimulatedStore::ConfirmPendingPurchase(std::string_view transactionId)
{
	const LedgerEntry *entry = ledger.Find(transactionId);
	if(!entry)
	{
		Log::Warning("store: no transaction " + std::string(transactionId) + " to confirm");
		return;
	}
	// Confirming a second time changes nothing.
	if(entry->state == TransactionState::Pending)
		ledger.SetState(transactionId, TransactionState::Confirmed);
}

bool SimulatedStore::IsLive(const LedgerEntry &entry, const Product &product) const
{
	// Entries written before the ledger kept the expiry count their period from the purchase.
	const double expires = entry.expires > 0.0 ? entry.expires : entry.time + product.periodDays * kSecondsPerDay;
	// The period is over at the exact second of expiry.
	return now() < expires;
}

// A pending payment does not count as owned, and a consumable is never owned.
bool SimulatedStore::Owns(std::string_view productId) const
{
	const Product *product = Find(productId);
	if(!product || product->type == ProductType::Consumable)
		return false;
	for(const LedgerEntry &entry : ledger.Entries())
		if(entry.product == productId && entry.state == TransactionState::Confirmed
			&& (product->type == ProductType::NonConsumable || IsLive(entry, *product)))
			return true;
	return false;
}

std::optional<double> SimulatedStore::SubscriptionExpiry(std::string_view productId) const
{
	const Product *product = Find(productId);
	if(!product || product->type != ProductType::Subscription)
		return std::nullopt;
	// The latest end among all confirmed periods, which may already lie in the past: ends at 500
	// and 900 give 900.
	std::optional<double> latest;
	for(const LedgerEntry &entry : ledger.Entries())
		if(entry.product == productId && entry.state == TransactionState::Confirmed)
		{
			const double expires = entry.expires > 0.0 ? entry.expires : entry.time + product->periodDays * kSecondsPerDay;
			latest = latest ? std::max(*latest, expires) : expires;
		}
	return latest;
}

void SimulatedStore::RestoreTransactions(std::function<void(bool)> done)
{
	const bool ok = initialized && !restoreFails;
	if(ok)
		for(const LedgerEntry &entry : ledger.Entries())
		{
			// Pending purchases are left to the redelivery in AnswerInitialisation.
			if(entry.state != TransactionState::Confirmed)
				continue;
			const Product *product = Find(entry.product);
			if(!product)
				continue;
			if(product->type == ProductType::NonConsumable
				|| (product->type == ProductType::Subscription && IsLive(entry, *product)))
				PostDelivery(entry.id, true);
		}
	// Posted after the deliveries. ok tells whether the restore could start, not whether anything
	// was restored.
	if(done)
		queue.Post([done = std::move(done), ok] { done(ok); });
}

} // namespace engine
