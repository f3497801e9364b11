/*
 * Buys products through IAPManager from a simulated store and checks what reaches the progress
 * store, the transaction list and the store's ledger. A purchase is scripted, requested and
 * delivered over the next frames; the game grants it, saves it and only then lets the store
 * confirm it, so a grant that was not kept is delivered again at the next start. Fresh begins with
 * empty files, Relaunch keeps them, and both end in Boot, which builds the services and renews the
 * fixture's pointers. The tests compare balances before and after a step, so the starting amounts
 * do not matter.
 */
#include "game/store/IAPManager.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "support/DataTestEngine.h"

#include "engine/platform/FaultInjectingFileStore.h"
#include "engine/platform/PurchaseLedger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::PurchaseOutcome;
using game::IAPManager;

// The persistent root's services as the game builds them, over a save folder that
// survives a relaunch (a kill: the files are taken as they are, nothing is flushed).
class IAPManagerTest : public ::testing::Test {
protected:
	void SetUp() override { Fresh(); }

	// A first start on an empty save folder and store account.
	void Fresh()
	{
		// The old engine is destroyed before the new one is built. Assigning directly would have
		// both alive for a moment, although services such as the save manager are single
		// instances.
		run.reset();
		run = std::make_unique<test::DataTestEngine>();
		Boot();
	}

	// Builds the services in one go and only then steps, so the manager meets the progress store
	// and the remote settings although it is added before them. A failed assertion in here leaves
	// Boot only, and the calling test runs on.
	void Boot()
	{
		engine::GameObject &root = run->Engine().GetScene().CreateObject("Services");
		game::TrackingConfig config;
		config.analytics = true;
		root.AddComponent<game::TrackingManager>(config);
		iap = &root.AddComponent<IAPManager>();
		data = &root.AddComponent<game::GameData>(test::DataTestEngine::ShippedCatalog());
		remote = &root.AddComponent<game::FirebaseRemote>(test::DataTestEngine::ShippedCatalog()->remoteDefaults);
		toast = &game::ToastMgr::Create(root);
		root.AddComponent<game::API>();
		// Waits at most 50 frames, so a store that never answers fails the assertion and does not
		// hang the test.
		for(int i = 0; i < 50 && !iap->IsInitialized(); ++i)
			run->Step();
		ASSERT_TRUE(iap->IsInitialized());
		// Further frames for purchases left over from the last run, which the store delivers once
		// it has started.
		run->Step(2);
	}

	// Everything read through iap, data, remote or toast before this call belongs to the old run.
	// Boot sets the pointers again, so references into the old services must not be kept across
	// it.
	void Relaunch()
	{
		run->Relaunch();
		Boot();
	}

	engine::SimulatedStore &Store() { return run->Platform().Store(); }
	const game::remote::IAPConfig &Config() const { return remote->iAPConfig; }
	// Some coin amounts follow the player's progress: the coin pack pays H() times X() and the
	// billionaire pack 20 times H(). Both are read live from the services at each call.
	int64_t H() const { return data->HighestCoinUpgradeCharacterCurrent(); }
	int64_t X() const { return remote->gameConfig.ValueXCoinShopFollowUpgrade; }

	// The outcome is scripted before the request, so that the store finds it when asked. The three
	// frames leave time for the answer, the grant and the confirmation; a test that needs the
	// moment before delivery has to call BuyProductID itself.
	void Buy(const std::string &id, PurchaseOutcome outcome = PurchaseOutcome::Success)
	{
		Store().ScriptPurchase(id, outcome);
		iap->BuyProductID(id);
		run->Step(3);
	}

	// Balances, flags and the number of granted transactions at one moment. Now fills it by
	// position, so a new field needs its value at the same place there; two swapped amounts would
	// still compile.
	struct Snapshot {
		int64_t coins, diamonds, heals, rockets;
		bool removeAds, starter, rambo, weapon, billionaire;
		size_t transactions;
	};
	Snapshot Now() const
	{
		return {data->Coin(), data->Diamond(), data->AmountItemIngame(game::ItemIngameType::Heal),
			data->AmountItemIngame(game::ItemIngameType::RocketRain), data->RemoveAds(), data->RemoveStartPack(),
			data->RemoveRamboPack(), data->RemoveWeaponSupportPack(), data->RemoveBillionarePack(),
			iap->Transactions().Granted().size()};
	}

	std::unique_ptr<test::DataTestEngine> run;
	IAPManager *iap = nullptr;
	game::GameData *data = nullptr;
	game::FirebaseRemote *remote = nullptr;
	game::ToastMgr *toast = nullptr;
};

TEST_F(IAPManagerTest, TheDeclaredIdsAreTheRemoteDefaultsAndEveryOneIsInTheStoreCatalogue)
{
	// Compared with the built-in defaults and not with the live configuration, which a fetch could
	// replace.
	const game::remote::IAPConfig &defaults = remote->iAPConfigDF;
	std::vector<std::string> remoteIds;
	for(const auto &[field, id] : defaults.ProductIds())
		remoteIds.push_back(*id);
	std::vector<std::string> declared;
	for(const std::string *id : iap->ProductIds())
	{
		declared.push_back(*id);
		const engine::Product *product = Store().Find(*id);
		ASSERT_NE(product, nullptr) << *id;
		EXPECT_TRUE(product->available) << *id << " is not sold by the simulated store";
		EXPECT_FALSE(iap->GetProducePriceFromStore(*id).empty()) << *id;
	}
	// Both lists come in an order of their own. Sorting keeps duplicates, so they match only if
	// each id occurs equally often in both.
	std::sort(remoteIds.begin(), remoteIds.end());
	std::sort(declared.begin(), declared.end());
	EXPECT_EQ(declared, remoteIds);
}

// Every product bought once from a fresh save: what it adds and which flags it sets.
TEST_F(IAPManagerTest, EveryProductGrantsItsContentsAndFlags)
{
	const game::remote::IAPConfig &c = Config();
	struct Case {
		const std::string *id;
		int64_t coins, diamonds, heals, rockets;
		bool removeAds, starter, rambo, weapon, billionaire;
	};
	const int64_t hx = H() * X();
	// Each row gives the amounts added and then the flags set, in the order of Case. The plain
	// coin, diamond and item packs set no flag, while the bundles and the subscription also remove
	// ads. The item pack pays half the event amount of each item in whole numbers, so an amount of
	// 5 would give 2, and the weapon pack pays double, 10.
	const std::vector<Case> cases{
		{&iap->removeAds, 0, 0, 0, 0, true, false, false, false, false},
		{&iap->buyCoinPack1, hx, 0, 0, 0, false, false, false, false, false},
		{&iap->buyDiamondPack1, 0, c.AmountDiamonPack1, 0, 0, false, false, false, false, false},
		{&iap->buyBagOfDiamondPack, 0, c.AmountBagOfDiamond, 0, 0, false, false, false, false, false},
		{&iap->buyPileOfDiamondPack, 0, c.AmountPileOfDiamond, 0, 0, false, false, false, false, false},
		{&iap->buyBoxOfDiamondPack, 0, c.AmountBoxOfDiamond, 0, 0, false, false, false, false, false},
		{&iap->buyFineBoxOfDiamondPack, 0, c.AmountFineBoxOfDiamond, 0, 0, false, false, false, false, false},
		{&iap->buyEpicBoxOfDiamondPack, 0, c.AmountEpicBoxOfDiamond, 0, 0, false, false, false, false, false},
		{&iap->buySub, hx, c.AmountDiamonSub, 0, 0, true, false, false, false, false},
		{&iap->buyRemoveAdsPack, hx, c.AmountDiamonPackRemoveAds, 0, 0, true, false, false, false, false},
		{&iap->buyStarterPack, c.AmountCoinPackStarter, c.AmountDiamonPackStarter, c.AmountItemInGameEvent,
			c.AmountItemInGameEvent, true, true, false, false, false},
		{&iap->buyItemPack, 0, 0, c.AmountItemInGameEvent / 2, c.AmountItemInGameEvent / 2, false, false, false, false,
			false},
		{&iap->buyRamboRecruit, c.AmountCoinRamboPack, c.AmountDiamondRamboPack, 0, 0, true, false, true, false, false},
		{&iap->buyWeaponSupport, 0, 0, 2 * c.AmountItemInGameEvent, 2 * c.AmountItemInGameEvent, true, false, false, true,
			false},
		{&iap->buyBillionnarePack, 20 * H(), c.AmountDiamondBillionarePack, 0, 0, true, false, false, false, true},
	};
	// With a product of 0, the coin rows would pass without anything having been paid.
	ASSERT_GT(hx, 0);
	ASSERT_EQ(cases.size(), 15u);
	for(const Case &k : cases)
	{
		SCOPED_TRACE(*k.id);
		Fresh();
		const int64_t h = H();
		const Snapshot before = Now();
		Buy(*k.id);
		const Snapshot after = Now();
		EXPECT_EQ(after.coins - before.coins, k.id == &iap->buyBillionnarePack ? 20 * h : k.coins);
		EXPECT_EQ(after.diamonds - before.diamonds, k.diamonds);
		EXPECT_EQ(after.heals - before.heals, k.heals);
		EXPECT_EQ(after.rockets - before.rockets, k.rockets);
		EXPECT_EQ(after.removeAds, k.removeAds);
		EXPECT_EQ(after.starter, k.starter);
		EXPECT_EQ(after.rambo, k.rambo);
		EXPECT_EQ(after.weapon, k.weapon);
		EXPECT_EQ(after.billionaire, k.billionaire);
		// One purchase makes one transaction and one sale event, however many things the pack
		// contains.
		EXPECT_EQ(after.transactions, 1u);
		EXPECT_EQ(run->Analytics().Count("IAP"), 1);
	}
	// A new save again, because the hero has to be seen locked first for the unlock to count as
	// the pack's doing.
	Fresh();
	EXPECT_TRUE(data->IsCharacterUnlocked(0));
	EXPECT_FALSE(data->IsCharacterUnlocked(2));
	Buy(iap->buyRamboRecruit);
	EXPECT_TRUE(data->IsCharacterUnlocked(2)) << "the recruit pack's hero joins a fresh save";
}


// Each outcome of the store for a consumable, a non-consumable and the subscription:
// what the balance, the flags and the saved transaction list show after it.
TEST_F(IAPManagerTest, EveryOutcomeOfEachKindOfProductGrantsExactlyWhatWasPaidFor)
{
	// What the store answers, whether the contents are granted, and whether the ledger keeps the
	// purchase as unpaid.
	struct Case {
		PurchaseOutcome outcome;
		bool granted;
		bool pendingInLedger;
	};
	// Duplicate expects the same results as Success: one grant, one ledger entry and one sale
	// event. Pending is the only outcome that leaves an entry without a grant.
	const std::vector<Case> outcomes{
		{PurchaseOutcome::Success, true, false},
		{PurchaseOutcome::UserCancelled, false, false},
		{PurchaseOutcome::PaymentDeclined, false, false},
		{PurchaseOutcome::ProductUnavailable, false, false},
		{PurchaseOutcome::Pending, false, true},
		{PurchaseOutcome::Duplicate, true, false},
	};
	enum class Kind { Consumable, NonConsumable, Subscription };
	for(Kind kind : {Kind::Consumable, Kind::NonConsumable, Kind::Subscription})
		for(const Case &c : outcomes)
		{
			SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " outcome " << static_cast<int>(c.outcome));
			// Three kinds and six outcomes make 18 separate first starts, so no balance, flag or
			// ledger entry leaks from one combination into the next.
			Fresh();
			// Taken after Fresh, since it refers into the manager that Fresh has just built.
			const std::string &id = kind == Kind::Consumable ? iap->buyBoxOfDiamondPack
				: kind == Kind::NonConsumable ? iap->buyStarterPack : iap->buySub;
			const int64_t diamonds = kind == Kind::Consumable ? Config().AmountBoxOfDiamond
				: kind == Kind::NonConsumable ? Config().AmountDiamonPackStarter : Config().AmountDiamonSub;
			const Snapshot before = Now();
			Buy(id, c.outcome);
			const Snapshot after = Now();
			EXPECT_EQ(after.diamonds - before.diamonds, c.granted ? diamonds : 0);
			// The starter pack and the subscription both remove ads; the diamond box does not.
			EXPECT_EQ(after.removeAds, c.granted && kind != Kind::Consumable);
			EXPECT_EQ(after.starter, c.granted && kind == Kind::NonConsumable);
			EXPECT_EQ(after.transactions, c.granted ? 1u : 0u);
			const auto &entries = Store().Ledger().Entries();
			// A cancelled, declined or unavailable purchase leaves no trace in the ledger.
			// Otherwise there is one entry, confirmed when granted and pending when not yet paid.
			EXPECT_EQ(entries.size(), c.granted || c.pendingInLedger ? 1u : 0u);
			if(!entries.empty())
			{
				EXPECT_EQ(entries[0].state, c.pendingInLedger ? engine::TransactionState::Pending
					: engine::TransactionState::Confirmed);
			}
			// The subscription is granted without the success toast, so its message stays empty
			// even on success.
			EXPECT_EQ(toast->Message(), c.granted && kind != Kind::Subscription ? IAPManager::kSuccessToast : "");
			EXPECT_EQ(run->Analytics().Count("IAP"), c.granted ? 1 : 0);
		}
}

TEST_F(IAPManagerTest, APurchaseKilledWhilePendingIsDeliveredAtTheNextStartAndGrantedOnce)
{
	const int64_t diamonds = data->Diamond();
	Buy(iap->buyRemoveAdsPack, PurchaseOutcome::Pending);
	EXPECT_EQ(data->Diamond(), diamonds) << "nothing before the payment";
	Relaunch();
	EXPECT_EQ(data->Diamond(), diamonds + Config().AmountDiamonPackRemoveAds) << "delivered at the start after the kill";
	EXPECT_TRUE(data->RemoveAds());
	ASSERT_EQ(Store().Ledger().Entries().size(), 1u);
	EXPECT_EQ(Store().Ledger().Entries()[0].state, engine::TransactionState::Confirmed);
	Relaunch();
	EXPECT_EQ(data->Diamond(), diamonds + Config().AmountDiamonPackRemoveAds) << "and not again";

	// Killed after the store took the payment but before the game heard of it.
	Store().ScriptPurchase(iap->buyEpicBoxOfDiamondPack, PurchaseOutcome::Success);
	// Buy is not used here because it steps frames. With none between the request and the
	// relaunch, the diamonds can only come from the store's delivery at the next start.
	iap->BuyProductID(iap->buyEpicBoxOfDiamondPack);
	Relaunch();
	const int64_t expected = diamonds + Config().AmountDiamonPackRemoveAds + Config().AmountEpicBoxOfDiamond;
	EXPECT_EQ(data->Diamond(), expected);
	Relaunch();
	EXPECT_EQ(data->Diamond(), expected);
	// Two purchases over four relaunches leave two ids: a repeated delivery must not add a second
	// entry.
	EXPECT_EQ(iap->Transactions().Granted().size(), 2u);
}

TEST_F(IAPManagerTest, AGrantThatCouldNotBeSavedIsLeftWithTheStoreAndGrantedOnceAtTheNextStart)
{
	// Wraps the run's own files, and the save manager is pointed at the wrapper, so the fault
	// strikes the game's save while the files underneath stay as they were.
	engine::FaultInjectingFileStore faulty(run->Files());
	game::SaveGameManager::I().Configure(faulty, run->Platform().InstallId());
	// The save breaks while its temporary file is being written, so the diamonds granted in memory
	// never reach the saved progress.
	faulty.Arm(engine::FileWriteStep::WriteTemporary, engine::FileFault::Fail);
	const int64_t diamonds = data->Diamond();
	Buy(iap->buyPileOfDiamondPack);
	EXPECT_TRUE(faulty.Fired());
	EXPECT_TRUE(run->Log().Contains("could not be saved; left pending with the store"));
	ASSERT_EQ(Store().Ledger().Entries().size(), 1u);
	// Pending is what makes the store deliver the purchase again. Confirmed here, it would be lost
	// with the unsaved progress.
	EXPECT_EQ(Store().Ledger().Entries()[0].state, engine::TransactionState::Pending);
	EXPECT_EQ(run->Analytics().Count("IAP"), 0) << "not a sale until it is kept";
	// Saving has to work again before the relaunch, because the repeated grant is kept only if it
	// can be written. It also ends the use of faulty, which lives no longer than this test.
	game::SaveGameManager::I().Configure(run->Files(), run->Platform().InstallId());
	Relaunch();
	EXPECT_EQ(data->Diamond(), diamonds + Config().AmountPileOfDiamond);
	Relaunch();
	EXPECT_EQ(data->Diamond(), diamonds + Config().AmountPileOfDiamond);
}

TEST_F(IAPManagerTest, ARestoreReappliesFlagsOnlyAndASecondRestoreGrantsNothing)
{
	Buy(iap->buyRemoveAdsPack);
	Buy(iap->buyBillionnarePack);
	const Snapshot bought = Now();
	// A flag lost (an older save written over it) comes back with the restore.
	data->SetRemoveBillionarePack(false);
	// The first pass has a lost flag to bring back, the second has nothing left to do. In both,
	// the balances and the two transactions must stay as they were after buying.
	for(int i = 0; i < 2; ++i)
	{
		SCOPED_TRACE(i);
		// Clears the message of the purchases or of the pass before, so the text checked below has
		// to come from this restore.
		toast->Show("");
		iap->RestorePurchases();
		run->Step(3);
		const Snapshot restored = Now();
		EXPECT_EQ(restored.coins, bought.coins);
		EXPECT_EQ(restored.diamonds, bought.diamonds);
		EXPECT_TRUE(restored.billionaire);
		EXPECT_TRUE(restored.removeAds);
		EXPECT_EQ(restored.transactions, 2u);
		EXPECT_EQ(toast->Message(), IAPManager::kRestoredToast);
	}
	// A store that fails to restore says nothing of success.
	Store().ScriptRestoreFailure(true);
	toast->Show("");
	iap->RestorePurchases();
	run->Step(3);
	EXPECT_EQ(toast->Message(), "");
	EXPECT_TRUE(run->Log().Contains("RestorePurchases FAIL"));
}

TEST_F(IAPManagerTest, TheSubscriptionPaysOncePerCalendarDayAcrossTheTurnOfAYear)
{
	// The date of the last reward, the present date, and whether a reward is due.
	struct Case {
		const char *rewarded;
		const char *today;
		bool pays;
	};
	// Days are compared together with their year. At the turn of a year the day number falls from
	// 365 to 1 and the reward is still due, while the same step backwards pays nothing. A stored
	// date that does not read counts as not yet rewarded.
	const std::vector<Case> cases{
		{"09-02-2027 08:00:00", "09-02-2027 23:00:00", false},   // day 40, again on day 40
		{"09-02-2027 08:00:00", "10-02-2027 00:01:00", true},    // day 41
		{"31-12-2026 22:00:00", "01-01-2027 09:00:00", true},    // the turn of a year
		{"01-01-2027 09:00:00", "31-12-2026 22:00:00", false},   // a clock set back
		{"not a date", "01-01-2027 09:00:00", true},
	};
	const int64_t diamonds = Config().AmountDiamonSub;
	// An amount of 0 would make the paying and the non-paying rows look alike.
	ASSERT_GT(diamonds, 0);
	for(const Case &c : cases)
	{
		SCOPED_TRACE(std::string(c.rewarded) + " -> " + c.today);
		// The last reward and the clock are both set by hand, so a row does not depend on the ones
		// before it.
		data->SetSubDate(c.rewarded);
		ASSERT_TRUE(run->Clock().SetLocalNow(c.today));
		const Snapshot before = Now();
		iap->SubscriptionReward(false);
		EXPECT_EQ(Now().diamonds - before.diamonds, c.pays ? diamonds : 0);
		EXPECT_EQ(Now().coins - before.coins, c.pays ? H() * X() : 0);
		// A payment moves the stored date to the present one, which is what stops a second reward
		// on the same day.
		if(c.pays)
		{
			EXPECT_EQ(data->SubDate(), c.today);
		}
	}

	// A subscriber is paid by the store's start on a later day, once.
	Buy(iap->buySub);
	// This balance already includes the reward paid with the purchase, so the next one is due only
	// after the clock has moved to a later day.
	const int64_t afterPurchase = data->Diamond();
	run->Clock().AdvanceDays(1);
	Relaunch();
	EXPECT_EQ(data->Diamond(), afterPurchase + diamonds);
	Relaunch();
	EXPECT_EQ(data->Diamond(), afterPurchase + diamonds);
	// Past the paid period the store no longer holds it, and nothing is paid.
	run->Clock().AdvanceDays(10);
	Relaunch();
	EXPECT_EQ(data->Diamond(), afterPurchase + diamonds);
}

TEST_F(IAPManagerTest, TheRecruitPackForAnOwnerOfItsHeroPaysAndPostsNoCharacterEvents)
{
	// The hero is given before the listeners are registered, so the events of this preparation are
	// not counted.
	data->SetCharacterAvailable(2);
	data->UnlockCharacter(2);
	int characterEvents = 0;
	int sold = 0;
	auto &bus = game::EventDispatcher::I();
	// Only the address of this variable matters: it identifies the listener when registering and
	// again when removing.
	int listener = 0;
	bus.RegisterListener(&listener, game::EventID::UnlockCharacterInShopIAP, [&](const void *, const std::any &) { ++characterEvents; });
	bus.RegisterListener(&listener, game::EventID::ChangeSkin, [&](const void *, const std::any &) { ++characterEvents; });
	bus.RegisterListener(&listener, game::EventID::BuyRamboPack, [&](const void *, const std::any &) { ++sold; });
	const Snapshot before = Now();
	Buy(iap->buyRamboRecruit);
	// The dispatcher outlives this test, and the callbacks refer to its local counters. Left
	// registered, they would write to counters that no longer exist.
	bus.RemoveListener(&listener, game::EventID::UnlockCharacterInShopIAP);
	bus.RemoveListener(&listener, game::EventID::ChangeSkin);
	bus.RemoveListener(&listener, game::EventID::BuyRamboPack);
	EXPECT_EQ(Now().coins - before.coins, Config().AmountCoinRamboPack);
	EXPECT_EQ(Now().diamonds - before.diamonds, Config().AmountDiamondRamboPack);
	EXPECT_TRUE(Now().rambo);
	EXPECT_EQ(characterEvents, 0);
	// The pack's own event is still posted, once: the silence concerns the character that was
	// owned already, not the sale.
	EXPECT_EQ(sold, 1);
}

TEST_F(IAPManagerTest, BuyingBeforeTheStoreAnswersRetriesItsStartAndBuysNothing)
{
	for(engine::StoreInitialisation mode : {engine::StoreInitialisation::Never, engine::StoreInitialisation::Failure})
	{
		SCOPED_TRACE(static_cast<int>(mode));
		// Built by hand because Boot asserts that the store has started, which neither of these
		// stores does.
		run.reset();
		run = std::make_unique<test::DataTestEngine>();
		engine::SimulatedStoreOptions options;
		options.initialisation = mode;
		// The store is exchanged before the manager is created, so the manager never meets the
		// ordinary one.
		run->Platform().ReplaceStore(options);
		engine::GameObject &root = run->Engine().GetScene().CreateObject("Services");
		iap = &root.AddComponent<IAPManager>();
		data = &root.AddComponent<game::GameData>(test::DataTestEngine::ShippedCatalog());
		remote = &root.AddComponent<game::FirebaseRemote>(test::DataTestEngine::ShippedCatalog()->remoteDefaults);
		run->Step(20);
		EXPECT_FALSE(iap->IsInitialized());
		EXPECT_TRUE(iap->GetProducePriceFromStore(iap->buyCoinPack1).empty());
		const int64_t coins = data->Coin();
		iap->BuyCoin();
		run->Step(3);
		EXPECT_TRUE(run->Log().Contains("BuyProductID FAIL. Not initialized."));
		EXPECT_EQ(data->Coin(), coins);
		// Only a store that reports failure produces this line. One that never answers leaves the
		// manager uninitialised without it.
		EXPECT_EQ(run->Log().Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"),
			mode == engine::StoreInitialisation::Failure);
	}
	// A store that answers late starts the shop then.
	run.reset();
	run = std::make_unique<test::DataTestEngine>();
	engine::SimulatedStoreOptions late;
	late.initialisation = engine::StoreInitialisation::Late;
	// At 20 ms a frame, half a second is 25 frames, within the 50 that Boot is willing to wait.
	late.lateSeconds = 0.5;
	run->Platform().ReplaceStore(late);
	run->Step(10);
	Boot();
	EXPECT_TRUE(iap->IsInitialized());
}

TEST_F(IAPManagerTest, AnUnknownProductIsRefusedAndLeftPending)
{
	engine::Product stranger;
	stranger.id = "com.elsewhere.gold";
	const Snapshot before = Now();
	// Called directly, as the store would on a delivery. Pending leaves the purchase with the
	// store, so an id this game does not know is neither granted nor marked as finished.
	EXPECT_EQ(iap->ProcessPurchase(stranger, "sim-77"), engine::PurchaseProcessingResult::Pending);
	EXPECT_EQ(Now().coins, before.coins);
	EXPECT_EQ(Now().diamonds, before.diamonds);
	EXPECT_EQ(Now().transactions, 0u);
	EXPECT_TRUE(run->Log().Contains("ProcessPurchase: FAIL. Unrecognized product: 'com.elsewhere.gold'"));
	// The refusal is still reported: the event's parameter is keyed by the product id, and its
	// value says that it failed.
	const engine::AnalyticsValue *value = run->Analytics().Param("IAP", "com.elsewhere.gold");
	ASSERT_NE(value, nullptr);
	EXPECT_EQ(engine::AnalyticsValueText(*value), "FAILED");
}

TEST_F(IAPManagerTest, ADamagedStoreAccountOrTransactionListGrantsNothingTwice)
{
	Buy(iap->buyStarterPack);
	const Snapshot bought = Now();

	// The account file damaged: the game starts, the store sets it aside, nothing is redelivered.
	run->Files().Put(engine::PurchaseLedger::kFileName, "{\"transactions\": [tor");
	Relaunch();
	EXPECT_EQ(Now().diamonds, bought.diamonds);
	EXPECT_TRUE(run->Log().Contains("does not parse"));
	// The damaged account is kept under another name and not simply overwritten.
	EXPECT_TRUE(run->Files().Files().contains(engine::PurchaseLedger::kDamagedFileName));

	// The transaction list lost: a redelivered pack whose sold flag is set grants its flags only.
	game::IAPTransactionRecord &record = const_cast<game::IAPTransactionRecord &>(iap->Transactions());
	// A single text stands where a list is expected, so the whole value is dropped and the record
	// ends up empty. From here on, the list can no longer tell that the starter pack was
	// delivered.
	record.SetData(R"({"granted": "sim-1"})");
	EXPECT_TRUE(run->Log().Contains("IAPTransactions: the granted transaction list does not read and was set aside"));
	EXPECT_TRUE(record.Granted().empty());
	engine::Product starter;
	starter.id = iap->buyStarterPack;
	starter.type = engine::ProductType::NonConsumable;
	// With the id unknown again, the starter flag in the progress store is what holds the contents
	// back. The answer is still Complete, since Pending would have the store deliver the pack at
	// every start.
	EXPECT_EQ(iap->ProcessPurchase(starter, "sim-1"), engine::PurchaseProcessingResult::Complete);
	EXPECT_EQ(Now().diamonds, bought.diamonds);
	EXPECT_EQ(Now().heals, bought.heals);

	// Entries that are not ids are set aside one by one.
	record.SetData(R"({"granted": ["sim-4", 7, "", "sim-9"]})");
	// Of the four entries, the number 7 and the empty text are dropped, and "sim-4" and "sim-9"
	// remain. One bad entry does not cost the ids around it.
	EXPECT_EQ(record.Granted().size(), 2u);
	EXPECT_TRUE(run->Log().Contains("set aside an entry that is not a transaction id: 7"));
}

} // namespace
