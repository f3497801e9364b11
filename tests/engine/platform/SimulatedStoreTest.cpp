/*
 * Plays purchases, restores and restarts against a SimulatedStore and compares what its listener
 * hears, in order, as lines of text. Calls on the store only queue their answers; Drained delivers
 * them and hands back the events. Start replaces the store but keeps the queue, the text storage
 * and the listener's chosen answer, so calling it again acts as the next launch of the game.
 * Transaction ids are numbered sim-1, sim-2 and so on, and the tests rely on that numbering to
 * tell a redelivery from a new purchase.
 */
#include "engine/platform/SimulatedStore.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/MemoryTextStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::PurchaseFailureReason;
using engine::PurchaseOutcome;
using engine::PurchaseProcessingResult;

const std::string kCoins = "com.squadfall.game.coin_pack";
const std::string kRemoveAds = "com.squadfall.game.remove_ads";
const std::string kWeekly = "com.squadfall.game.sub";

engine::StoreCatalogue ShippedCatalogue()
{
	// A catalogue that cannot be loaded becomes an empty one here; the test that counts fifteen
	// products is the one that reports it.
	std::optional<engine::StoreCatalogue> catalogue =
		engine::StoreCatalogue::Load(std::string(SQUADFALL_TEST_ASSETS) + "/" + engine::StoreCatalogue::kAssetPath);
	return catalogue ? *catalogue : engine::StoreCatalogue();
}

// Records every call in order as text, answering purchases as told.
class RecordingListener : public engine::PurchaseListener {
public:
	void OnInitialized() override { events.push_back("ready"); }
	void OnInitializeFailed(engine::InitializationFailureReason reason) override
	{
		events.push_back(std::string("init failed ") + engine::InitializationFailureReasonName(reason));
	}
	// Complete finishes the transaction. Pending leaves it open, to be delivered again at the next
	// start or closed by ConfirmPendingPurchase.
	PurchaseProcessingResult ProcessPurchase(const engine::Product &product, std::string_view id) override
	{
		events.push_back("deliver " + product.id + " " + std::string(id));
		return answer;
	}
	void OnPurchaseFailed(const engine::Product &product, PurchaseFailureReason reason) override
	{
		events.push_back("failed " + product.id + " " + engine::PurchaseFailureReasonName(reason));
	}

	// Start does not reset this, so a test that sets Pending keeps it over the following starts
	// until it sets Complete.
	PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
	std::vector<std::string> events;
};

class SimulatedStoreTest : public ::testing::Test {
protected:
	void SetUp() override { engine::Log::SetConsoleEnabled(false); }
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	// A new store on the same storage, as the next start of the game sees it; returns
	// what the listener heard while the store initialised.
	std::vector<std::string> Start(engine::SimulatedStoreOptions options = {})
	{
		// The old store goes first. What it kept in storage is all that the new one can learn
		// about earlier purchases.
		store.reset();
		store.emplace(queue, storage, catalogue, [this] { return now; }, options);
		// Drops events a test has not read, so the returned list holds only what this start
		// caused.
		listener.events.clear();
		std::vector<engine::ProductDef> defs;
		for(const engine::Product &product : catalogue.Products())
			defs.push_back({product.id, product.type});
		store->Initialize(defs, listener);
		return Drained();
	}

	std::vector<std::string> Drained()
	{
		queue.Drain();
		// A moved-from vector is valid but its content is unspecified, so the clear below is what
		// makes the list empty for the next round.
		std::vector<std::string> events = std::move(listener.events);
		listener.events.clear();
		return events;
	}

	// Seconds. A test moves this by hand to let a subscription run out.
	double now = 5000.0;
	engine::StoreCatalogue catalogue = ShippedCatalogue();
	engine::MainThreadQueue queue;
	engine::MemoryTextStorage storage;
	RecordingListener listener;
	// Declared last and so destroyed first, while the queue, storage, catalogue and listener it
	// was given still exist.
	std::optional<engine::SimulatedStore> store;
};

TEST(StoreCatalogue, TheShippedCatalogueListsFifteenDistinctProducts)
{
	const engine::StoreCatalogue catalogue = ShippedCatalogue();
	ASSERT_EQ(catalogue.Products().size(), 15u);
	std::set<std::string> ids;
	for(const engine::Product &product : catalogue.Products())
	{
		// rfind with position 0 can only match at the start, so this is a prefix test.
		EXPECT_EQ(product.id.rfind("com.squadfall.game.", 0), 0u) << product.id;
		EXPECT_FALSE(product.price.empty()) << product.id;
		EXPECT_FALSE(product.title.empty()) << product.id;
		ids.insert(product.id);
	}
	// The set drops repeated ids, so a size of 15 means no two products share one.
	EXPECT_EQ(ids.size(), 15u);
	EXPECT_FALSE(engine::StoreCatalogue::Parse("[]"));
	// A type that is not known and a missing id each drop their own entry, not the whole text. The
	// entry that is left has no title and shows its id instead.
	const auto partial = engine::StoreCatalogue::Parse(
		R"({"products":[{"id":"a","type":"Gift"},{"type":"Consumable"},{"id":"b","type":"Consumable","price":"$1"}]})");
	ASSERT_TRUE(partial);
	ASSERT_EQ(partial->Products().size(), 1u);
	EXPECT_EQ(partial->Products()[0].title, "b");
}

TEST_F(SimulatedStoreTest, ASuccessIsDeliveredOnceAndNotAgainAfterARestart)
{
	Start();
	store->InitiatePurchase(kCoins);
	EXPECT_TRUE(listener.events.empty()) << "delivered inside the call";
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kCoins + " sim-1"});
	ASSERT_EQ(store->Ledger().Entries().size(), 1u);
	EXPECT_EQ(store->Ledger().Entries()[0].state, engine::TransactionState::Confirmed);
	EXPECT_EQ(store->Ledger().Entries()[0].time, 5000.0);

	// The listener answered Complete, so the new store has nothing left to deliver and only
	// reports ready.
	EXPECT_EQ(Start(), std::vector<std::string>{"ready"});
	store->InitiatePurchase(kCoins);
	// The new store goes on at sim-2, so the numbering is carried over in storage.
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kCoins + " sim-2"}) << "ids stay unique across starts";
}

TEST_F(SimulatedStoreTest, AFailedPurchaseDeliversNothingAndLeavesNoTransaction)
{
	struct Case {
		PurchaseOutcome outcome;
		const char *reason;
	};
	Start();
	for(const Case &c : {Case{PurchaseOutcome::UserCancelled, "UserCancelled"},
			Case{PurchaseOutcome::PaymentDeclined, "PaymentDeclined"},
			Case{PurchaseOutcome::ProductUnavailable, "ProductUnavailable"}})
	{
		SCOPED_TRACE(c.reason);
		store->ScriptPurchase(kCoins, c.outcome);
		store->InitiatePurchase(kCoins);
		EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kCoins + " " + c.reason});
	}
	// Failed purchases never enter the ledger, so no later start can deliver them.
	EXPECT_TRUE(store->Ledger().Entries().empty());

	// In a window the player answers the confirmation; cancelling is UserCancelled.
	Start({true});
	store->InitiatePurchase(kRemoveAds);
	ASSERT_TRUE(store->PendingConfirmation());
	EXPECT_EQ(store->PendingConfirmation()->title, "Remove Ads");
	EXPECT_EQ(store->PendingConfirmation()->price, "$2.99");
	EXPECT_TRUE(Drained().empty());
	store->Cancel();
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kRemoveAds + " UserCancelled"});
	store->InitiatePurchase(kRemoveAds);
	store->Confirm();
	// Still sim-1 after three failures and a cancel: a purchase that fails uses up no id.
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kRemoveAds + " sim-1"});
}

TEST_F(SimulatedStoreTest, APendingPurchaseIsRedeliveredWithItsIdUntilCompleted)
{
	Start();
	listener.answer = PurchaseProcessingResult::Pending;
	store->InitiatePurchase(kCoins);
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kCoins + " sim-1"});
	// While sim-1 is open, the same product cannot be bought again; the attempt fails and the open
	// transaction stays as it was.
	store->InitiatePurchase(kCoins);
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kCoins + " ExistingPurchasePending"});

	// The listener still answers Pending here, so sim-1 stays open and comes back at the next
	// start, where Complete closes it. The third start is then silent.
	EXPECT_EQ(Start(), (std::vector<std::string>{"ready", "deliver " + kCoins + " sim-1"}));
	listener.answer = PurchaseProcessingResult::Complete;
	EXPECT_EQ(Start(), (std::vector<std::string>{"ready", "deliver " + kCoins + " sim-1"}));
	EXPECT_EQ(Start(), std::vector<std::string>{"ready"});
}

TEST_F(SimulatedStoreTest, APurchaseInterruptedBeforeItsAnswerComesBackAtTheNextStart)
{
	Start();
	// This Pending is the store's outcome and not the listener's answer: the transaction is
	// recorded but not handed over in this session.
	store->ScriptPurchase(kRemoveAds, PurchaseOutcome::Pending);   // paid, app closed before the answer
	store->InitiatePurchase(kRemoveAds);
	EXPECT_TRUE(Drained().empty());
	listener.answer = PurchaseProcessingResult::Pending;
	EXPECT_EQ(Start(), (std::vector<std::string>{"ready", "deliver " + kRemoveAds + " sim-1"}));
	// Closes the transaction by its id although the listener had answered Pending, so the next
	// start delivers nothing.
	store->ConfirmPendingPurchase("sim-1");   // the game saved its grant, then confirmed
	EXPECT_EQ(Start(), std::vector<std::string>{"ready"});
}

TEST_F(SimulatedStoreTest, RestoreRedeliversOwnedProductsAndLiveSubscriptionsButNoConsumable)
{
	Start();
	// Bought in this order, the coins get sim-1, the ad removal sim-2 and the subscription sim-3;
	// the restore below is checked against these ids.
	for(const std::string &id : {kCoins, kRemoveAds, kWeekly})
		store->InitiatePurchase(id);
	Drained();
	// Already owned and not a consumable, so a second purchase is refused instead of charged.
	store->InitiatePurchase(kRemoveAds);
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kRemoveAds + " DuplicateTransaction"});

	Start();
	std::vector<bool> results;
	store->RestoreTransactions([&](bool ok) { results.push_back(ok); });
	// A restore uses the original ids, so the listener can recognise them. The consumable sim-1 is
	// left out.
	EXPECT_EQ(Drained(), (std::vector<std::string>{"deliver " + kRemoveAds + " sim-2", "deliver " + kWeekly + " sim-3"}));
	EXPECT_EQ(results, std::vector<bool>{true});

	// Eight days, one more than the seven the subscription lasts.
	now += 8 * 86'400.0;   // the weekly subscription has run out
	store->RestoreTransactions([&](bool ok) { results.push_back(ok); });
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kRemoveAds + " sim-2"});

	// A failed restore delivers nothing, but the callback still comes, with false.
	store->ScriptRestoreFailure(true);
	store->RestoreTransactions([&](bool ok) { results.push_back(ok); });
	EXPECT_TRUE(Drained().empty());
	EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
}

TEST_F(SimulatedStoreTest, InitialisationCanFailOrNeverAnswerAndPurchasesThenFail)
{
	const engine::SimulatedStoreOptions failing{false, engine::StoreInitialisation::Failure,
		engine::InitializationFailureReason::AppNotKnown};
	EXPECT_EQ(Start(failing), std::vector<std::string>{"init failed AppNotKnown"});
	store->InitiatePurchase(kCoins);
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kCoins + " PurchasingUnavailable"});
	// Starts as true, so false below proves that the callback ran and reported the failure.
	bool restored = true;
	store->RestoreTransactions([&](bool ok) { restored = ok; });
	queue.Drain();
	EXPECT_FALSE(restored);

	// A store that never answers reports neither ready nor a failure, so a caller cannot count on
	// hearing either.
	EXPECT_TRUE(Start({false, engine::StoreInitialisation::Never}).empty());
	EXPECT_FALSE(store->IsInitialized());

	Start();
	// The id is not in the catalogue. The failure still reaches the listener with a product that
	// carries the requested id.
	store->InitiatePurchase("com.squadfall.game.unknown");
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed com.squadfall.game.unknown ProductUnavailable"});
}

TEST_F(SimulatedStoreTest, ADamagedLedgerIsKeptAsideAndIdsAreNeverReused)
{
	Start();
	store->InitiatePurchase(kCoins);
	store->InitiatePurchase(kRemoveAds);
	Drained();
	// Replaces the stored ledger with cut-off JSON behind the store's back; the next start has to
	// cope with it.
	storage.Set(engine::PurchaseLedger::kFileName, "{\"transactions\": [");
	// Opened just before the start, so the count below covers only the errors of that start.
	engine::LogCapture log;
	Start();
	EXPECT_TRUE(storage.Has(engine::PurchaseLedger::kDamagedFileName));
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
	store->InitiatePurchase(kCoins);
	// The two lost purchases had taken sim-1 and sim-2. Going on at sim-3 shows that the numbering
	// does not depend on a readable ledger; a reused id could be mistaken for a purchase already
	// delivered.
	EXPECT_EQ(Drained(), std::vector<std::string>{"deliver " + kCoins + " sim-3"});
}

} // namespace

namespace {

TEST_F(SimulatedStoreTest, ALateStoreAnswersOnceItsTimeHasPassed)
{
	engine::SimulatedStoreOptions late;
	late.initialisation = engine::StoreInitialisation::Late;
	late.lateSeconds = 1.0;
	EXPECT_TRUE(Start(late).empty());
	// The wait adds up the seconds given to Update and not the fixture's clock: 0.6 is short of
	// 1.0, and the second call brings it to 1.2.
	store->Update(0.6);
	queue.Drain();
	EXPECT_FALSE(store->IsInitialized());
	store->Update(0.6);
	EXPECT_EQ(Drained(), std::vector<std::string>{"ready"});
	store->Update(5.0);
	EXPECT_TRUE(Drained().empty()) << "answered once";
}

TEST_F(SimulatedStoreTest, ADuplicateHandsTheSameTransactionOverTwice)
{
	Start();
	// The listener gets one transaction twice with the same id, though it answers Complete, so a
	// game must recognise repeats by id. The ledger holds a single entry.
	store->ScriptPurchase(kRemoveAds, PurchaseOutcome::Duplicate);
	store->InitiatePurchase(kRemoveAds);
	EXPECT_EQ(Drained(), (std::vector<std::string>{"deliver " + kRemoveAds + " sim-1", "deliver " + kRemoveAds + " sim-1"}));
	EXPECT_EQ(store->Ledger().Entries().size(), 1u);
}

TEST_F(SimulatedStoreTest, TheAccountKeepsOwnedProductsAndTheSubscriptionExpiryAcrossStarts)
{
	Start();
	store->InitiatePurchase(kRemoveAds);
	store->InitiatePurchase(kWeekly);
	store->InitiatePurchase(kCoins);
	Drained();
	// A new store, so the ownership checked below was read back from storage.
	Start();
	EXPECT_TRUE(store->Owns(kRemoveAds));
	EXPECT_TRUE(store->Owns(kWeekly));
	EXPECT_FALSE(store->Owns(kCoins)) << "a consumable is used up";
	ASSERT_TRUE(store->SubscriptionExpiry(kWeekly));
	// The clock has not moved since the purchase: 5000 plus seven days of 86,400 s gives 609,800.
	EXPECT_EQ(*store->SubscriptionExpiry(kWeekly), now + 7 * 86'400.0);
	// Lands exactly on the expiry, and at that moment the subscription already counts as ended.
	now += 7 * 86'400.0;
	EXPECT_FALSE(store->Owns(kWeekly));

	// The window's dialog chooses the outcome.
	Start({true});
	store->InitiatePurchase(kCoins);
	store->Answer(PurchaseOutcome::PaymentDeclined);
	EXPECT_EQ(Drained(), std::vector<std::string>{"failed " + kCoins + " PaymentDeclined"});
	store->InitiatePurchase(kCoins);
	store->Answer(PurchaseOutcome::Pending);
	EXPECT_TRUE(Drained().empty());
	// The three purchases above used sim-1 to sim-3 and the declined one took no id, so the
	// purchase left pending is sim-4. It is handed over only now, at the next start.
	EXPECT_EQ(Start(), (std::vector<std::string>{"ready", "deliver " + kCoins + " sim-4"}));
}

TEST(StoreOutcomeSetting, TheCommandLineNamesReadAsOutcomes)
{
	EXPECT_EQ(engine::ParseStoreOutcomeSetting("success"), PurchaseOutcome::Success);
	EXPECT_EQ(engine::ParseStoreOutcomeSetting("cancel"), PurchaseOutcome::UserCancelled);
	EXPECT_EQ(engine::ParseStoreOutcomeSetting("fail"), PurchaseOutcome::PaymentDeclined);
	EXPECT_EQ(engine::ParseStoreOutcomeSetting("pending"), PurchaseOutcome::Pending);
	// A name that is not known gives an empty result and not a default outcome, so the caller can
	// report the mistake.
	EXPECT_FALSE(engine::ParseStoreOutcomeSetting("free"));
}

} // namespace
