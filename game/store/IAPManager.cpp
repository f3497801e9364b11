/*
 * Connects the store to the player's progress. Product ids start as defaults built from the
 * application id, are replaced by remote ones, and are then declared to the store, which answers
 * through the listener methods. A purchase request only starts the transaction; the store later
 * calls ProcessPurchase, which looks the product up in the grant table, applies contents and flags
 * in one save batch, posts events and answers complete or pending. The static controller pointers
 * mark the store as ready, and the saved transaction record together with the sold flags keeps a
 * redelivered purchase from paying twice.
 */
#include "game/store/IAPManager.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/data/CharConfig.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/store/API.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedStore.h"
#include "engine/scene/Engine.h"

#include <vector>

namespace game {

namespace {

// The recruit pack's character: the double-gun hero.
constexpr int32_t kRecruitCharacterId = 2;
constexpr int32_t kFlyingIcons = 10;

// What one purchase brings, split into the contents (granted once per transaction) and
// the flags (set again whenever the purchase is delivered).
struct PackGrant {
	// The defaults describe a purchase that brings nothing but the success toast, so a table row
	// names only what differs. Rows use designated initialisers, which must follow the order in
	// which these fields are declared.
	int64_t coins = 0;
	int64_t diamonds = 0;
	int64_t heals = 0;
	int64_t rockets = 0;
	bool subscription = false;   // contents through SubscriptionReward
	bool recruit = false;        // unlock the recruit character when not owned
	bool removeAds = false;
	bool starterSold = false;
	bool ramboSold = false;
	bool weaponSold = false;
	bool billionaireSold = false;
	bool toast = true;
	bool updateItem = false;
};

const remote::IAPConfig &LiveConfig() { return IAPManager::LiveConfig(); }

// Coins that scale with the player's progress: the highest upgrade cost times the remote
// multiplier. A cost of 1000 and a multiplier of 3 give 3000 coins. Without game data or remote
// configuration one factor is 0, and so is the result.
int64_t CoinsFollowUpgrade()
{
	const int64_t h = GameData::IsInstanceValid() ? GameData::I().HighestCoinUpgradeCharacterCurrent() : 0;
	return engine::SaturatingMultiply(h, IAPManager::CoinMultiplier());
}

// The rows of the grant table, in the order ProcessPurchase compares the ids.
std::vector<std::pair<const std::string *, PackGrant>> GrantTable(const IAPManager &store)
{
	const remote::IAPConfig &c = LiveConfig();
	const int64_t hx = CoinsFollowUpgrade();
	const int64_t h = GameData::IsInstanceValid() ? GameData::I().HighestCoinUpgradeCharacterCurrent() : 0;
	// One remote amount feeds three packs. With 5, the starter pack brings 5 heals and 5 rockets,
	// the item pack 2 of each because the integer division drops the remainder, and the weapon
	// support 10 of each.
	const int64_t items = c.AmountItemInGameEvent;
	// The starter pack grants the coins its offer shows, and the weapon support the rockets
	// and heals its offer shows.
	return {
		{&store.removeAds, {.removeAds = true}},
		{&store.buyCoinPack1, {.coins = hx}},
		{&store.buyDiamondPack1, {.diamonds = c.AmountDiamonPack1}},
		{&store.buyBagOfDiamondPack, {.diamonds = c.AmountBagOfDiamond}},
		{&store.buyPileOfDiamondPack, {.diamonds = c.AmountPileOfDiamond}},
		{&store.buyBoxOfDiamondPack, {.diamonds = c.AmountBoxOfDiamond}},
		{&store.buyFineBoxOfDiamondPack, {.diamonds = c.AmountFineBoxOfDiamond}},
		{&store.buyEpicBoxOfDiamondPack, {.diamonds = c.AmountEpicBoxOfDiamond}},
		{&store.buySub, {.subscription = true, .removeAds = true, .toast = false}},
		{&store.buyRemoveAdsPack, {.coins = hx, .diamonds = c.AmountDiamonPackRemoveAds, .removeAds = true}},
		{&store.buyStarterPack, {.coins = c.AmountCoinPackStarter, .diamonds = c.AmountDiamonPackStarter, .heals = items,
			.rockets = items, .removeAds = true, .starterSold = true, .updateItem = true}},
		{&store.buyItemPack, {.heals = items / 2, .rockets = items / 2, .updateItem = true}},
		{&store.buyRamboRecruit, {.coins = c.AmountCoinRamboPack, .diamonds = c.AmountDiamondRamboPack, .recruit = true,
			.removeAds = true, .ramboSold = true}},
		{&store.buyWeaponSupport, {.heals = engine::SaturatingMultiply(2, items),
			.rockets = engine::SaturatingMultiply(2, items), .removeAds = true, .weaponSold = true, .updateItem = true}},
		{&store.buyBillionnarePack, {.coins = engine::SaturatingMultiply(20, h), .diamonds = c.AmountDiamondBillionarePack,
			.removeAds = true, .billionaireSold = true}},
	};
}

// A pack whose own sold flag is set was granted already, even when the transaction list
// that would say so was lost.
bool SoldFlagSet(const PackGrant &g, const GameData &data)
{
	// Rows without a sold flag make this false, so for them the transaction record alone decides
	// whether they were granted. For the four packs with a flag, even a new transaction id brings
	// no contents once the flag is set.
	return (g.starterSold && data.RemoveStartPack()) || (g.ramboSold && data.RemoveRamboPack())
		|| (g.weaponSold && data.RemoveWeaponSupportPack()) || (g.billionaireSold && data.RemoveBillionarePack());
}

void Post(EventID id, std::any param = {}) { EventDispatcher::I().PostEvent(nullptr, id, std::move(param)); }

// Prefers the facade, which also takes down the banner at once. Without it the flag is still
// written to the progress data, so the purchase is not lost.
void SetRemoveAds()
{
	if(API *api = API::TryGet())
	{
		api->SetIsRemoveAds(true);
		api->HideBanner();
	}
	else if(GameData::IsInstanceValid())
		GameData::I().SetRemoveAds(true);
}

} // namespace

const remote::IAPConfig &IAPManager::LiveConfig()
{
	// Callers receive a reference, so the fallback has to outlive the call; a static local does,
	// and a temporary would leave them with a dangling reference.
	static const remote::IAPConfig none;
	return FirebaseRemote::Exists() ? FirebaseRemote::Instance().iAPConfig : none;
}

int64_t IAPManager::CoinMultiplier()
{
	return FirebaseRemote::Exists() ? FirebaseRemote::Instance().gameConfig.ValueXCoinShopFollowUpgrade : 0;
}

// Builds the default ids, for example "com.example.game" plus ".coin_pack". They stay in use
// wherever the remote record leaves an id blank.
IAPManager::IAPManager()
{
	const std::string prefix = engine::PlatformInfo::ApplicationId() + ".";
	removeAds = prefix + "remove_ads";
	buyDiamondPack1 = prefix + "diamond_pack";
	buyCoinPack1 = prefix + "coin_pack";
	buySub = prefix + "sub";
	buyRemoveAdsPack = prefix + "remove_ads_pack";
	buyItemPack = prefix + "item_pack";
	buyStarterPack = prefix + "starter_pack";
	buyRamboRecruit = prefix + "rambo_pack";
	buyWeaponSupport = prefix + "weapon_pack";
	buyBillionnarePack = prefix + "billionare_pack";
	buyBagOfDiamondPack = prefix + "bagofdiamond_pack";
	buyPileOfDiamondPack = prefix + "pileofdiamond_pack";
	buyBoxOfDiamondPack = prefix + "boxofdiamond_pack";
	buyFineBoxOfDiamondPack = prefix + "fineboxofdiamond_pack";
	buyEpicBoxOfDiamondPack = prefix + "epicboxofdiamond_pack";
}

IAPManager::~IAPManager() = default;

void IAPManager::OnCreate()
{
	if(engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine()))
		store = &platform->Store();
	else
		engine::Log::Warning("IAPManager: no platform services; nothing can be bought");
	// The granted transactions live in the progress file; when the progress store has
	// loaded already, this record reads its own part of the file.
	transactions.RegisterSaveData();
	if(SaveGameManager::I().IsConfigured())
		SaveGameManager::I().LoadRecord(transactions);
}

void IAPManager::OnStart() { StartRoutine("StartWhenRemoteRead", StartWhenRemoteRead()); }

void IAPManager::OnDestroy()
{
	// The record is a member and dies with this object, so it is taken out of the save manager
	// first.
	SaveGameManager::I().Unregister(transactions);
	// The controller pointers are static and outlive the instance. They are cleared only when they
	// belong to this instance's store, so another manager's ready state is left alone.
	if(m_StoreController == store)
	{
		m_StoreController = nullptr;
		m_StoreExtensionProvider = nullptr;
	}
}

// The order is a contract: InitializePurchasing pairs each id with the product type at the same
// index. A new product needs an entry here, in that type list, in TakeProductIds and in
// GrantTable, and the array sizes must grow with it.
std::array<const std::string *, 15> IAPManager::ProductIds() const
{
	return {&removeAds, &buyDiamondPack1, &buyCoinPack1, &buySub, &buyRemoveAdsPack, &buyItemPack, &buyStarterPack,
		&buyRamboRecruit, &buyWeaponSupport, &buyBillionnarePack, &buyBagOfDiamondPack, &buyPileOfDiamondPack,
		&buyBoxOfDiamondPack, &buyFineBoxOfDiamondPack, &buyEpicBoxOfDiamondPack};
}

void IAPManager::TakeProductIds(const remote::IAPConfig &c)
{
	const std::pair<std::string *, const std::string *> pairs[] = {{&removeAds, &c.removeadsid},
		{&buyDiamondPack1, &c.diamonpack1}, {&buyCoinPack1, &c.coinpack1}, {&buySub, &c.packsubid},
		{&buyRemoveAdsPack, &c.packremoveadsid}, {&buyItemPack, &c.packItemid}, {&buyStarterPack, &c.packstarterid},
		{&buyRamboRecruit, &c.packRamboRecruitid}, {&buyWeaponSupport, &c.packWeaponSupportid},
		{&buyBillionnarePack, &c.packBillionareid}, {&buyBagOfDiamondPack, &c.bagOfDiamondPackid},
		{&buyPileOfDiamondPack, &c.pileOfDiamondPackid}, {&buyBoxOfDiamondPack, &c.boxOfDiamondPackid},
		{&buyFineBoxOfDiamondPack, &c.fineBoxOfDiamondPackid}, {&buyEpicBoxOfDiamondPack, &c.epicBoxOfDiamondPackid}};
	for(const auto &[field, remoteId] : pairs)
	{
		// The trimmed view points into the remote string, so it is copied into the field. " coin_a
		// " is stored as "coin_a", while a string of spaces trims to empty and leaves the field as
		// it was.
		const std::string_view trimmed = engine::Trim(*remoteId);
		if(!trimmed.empty())
			*field = std::string(trimmed);
	}
}

engine::Routine IAPManager::StartWhenRemoteRead()
{
	// The ids are declared to the store once, so the wait lets the remote ids arrive before the
	// declaration.
	co_await engine::WaitUntil([] { return FirebaseRemote::Exists() && FirebaseRemote::Instance().IsFirebaseGetDataCompleted(); });
	InitializePurchasing();
}

void IAPManager::InitializePurchasing()
{
	// Ids are taken before the list is built, so the store is given the remote ones whenever the
	// configuration exists.
	if(FirebaseRemote::Exists())
		TakeProductIds(FirebaseRemote::Instance().iAPConfig);
	if(!store || IsInitialized())
		return;
	// Matched by index with ProductIds: index 3 is the subscription, indexes 1, 2 and 10 to 14 can
	// be bought repeatedly, and the rest are bought once. Reordering one list without the other
	// would declare products with the wrong type.
	const engine::ProductType types[15] = {engine::ProductType::NonConsumable, engine::ProductType::Consumable,
		engine::ProductType::Consumable, engine::ProductType::Subscription, engine::ProductType::NonConsumable,
		engine::ProductType::NonConsumable, engine::ProductType::NonConsumable, engine::ProductType::NonConsumable,
		engine::ProductType::NonConsumable, engine::ProductType::NonConsumable, engine::ProductType::Consumable,
		engine::ProductType::Consumable, engine::ProductType::Consumable, engine::ProductType::Consumable,
		engine::ProductType::Consumable};
	std::vector<engine::ProductDef> products;
	const auto ids = ProductIds();
	for(size_t i = 0; i < ids.size(); ++i)
		products.push_back({*ids[i], types[i]});
	initializing = true;
	// This object is passed as the listener, so the outcome arrives in OnInitialized or
	// OnInitializeFailed rather than as a return value.
	store->Initialize(std::move(products), *this);
}

bool IAPManager::IsInitialized() const
{
	// The comparison with this instance's store keeps static pointers set by another instance from
	// passing as ready here.
	return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr && m_StoreController == store;
}

void IAPManager::OnInitialized()
{
	engine::Log::Info("OnInitialized: PASS");
	initializing = false;
	m_StoreController = store;
	m_StoreExtensionProvider = store;
	// An owned subscription pays its daily reward when the store comes up. Passing false applies
	// the date check, so a second start on the same day pays nothing.
	if(store && store->Owns(buySub))
		SubscriptionReward(false);
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason)
{
	initializing = false;
	engine::Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:")
		+ engine::InitializationFailureReasonName(reason));
}

void IAPManager::BuyProductID(const std::string &productId)
{
	if(!IsInitialized())
	{
		// The request is not queued. A failed or unfinished start is tried again, and the player
		// has to click once more when the store is ready.
		InitializePurchasing();
		engine::Log::Warning("BuyProductID FAIL. Not initialized.");
		return;
	}
	const engine::Product *product = m_StoreController->Find(productId);
	if(!product || !product->available)
	{
		engine::Log::Warning("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
		return;
	}
	engine::Log::Info("Purchasing product asychronously: '" + productId + "'");
	// Nothing is granted here; the store reports the outcome through ProcessPurchase or
	// OnPurchaseFailed.
	m_StoreController->InitiatePurchase(productId);
}

std::string IAPManager::GetProducePriceFromStore(std::string_view productId) const
{
	if(!IsInitialized())
		return {};
	const engine::Product *product = m_StoreController->Find(productId);
	// An id the store does not know gives an empty text, the same answer as a store that is not
	// ready.
	return product ? product->price : std::string();
}

void IAPManager::RestorePurchases()
{
	if(!IsInitialized())
	{
		engine::Log::Warning("RestorePurchases FAIL. Not initialized.");
		return;
	}
	engine::Log::Info("RestorePurchases started ...");
	// The callback captures nothing, so it stays valid even if the store answers after this object
	// is gone.
	m_StoreExtensionProvider->RestoreTransactions([](bool ok) {
		engine::Log::Info(std::string("RestorePurchases continuing: ") + (ok ? "True" : "False")
			+ ". If no further messages, no purchases available to restore.");
		// Success is told only once the store says so; a failure is a store failure like the others.
		if(!ok)
		{
			engine::Log::Warning("RestorePurchases FAIL. The store could not restore the purchases.");
			return;
		}
		if(ToastMgr::Exists())
			ToastMgr::Instance().Show(std::string(kRestoredToast));
	});
}

void IAPManager::SubscriptionReward(bool justBought)
{
	if(!GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	if(!platform)
		return;
	const engine::LocalDateTime today = platform->Clock().LocalNow();
	if(!justBought)
	{
		// Rewarded again on any later calendar date, across the turn of a year too; an
		// unreadable stamp counts as never rewarded.
		const std::optional<engine::LocalDateTime> last = platform->Clock().ParseDateTime(data.SubDate());
		// Two times on the same date are 0 days apart and pay nothing. A clock set back gives a
		// negative count and also pays nothing until the date passes the stamp.
		if(last && engine::CalendarDaysBetween(*last, today) <= 0)
			return;
	}
	// A fresh purchase stamps the date too, so the daily check later that day does not pay a
	// second time.
	data.SetSubDate(engine::FormatDateTime(today));
	SetRemoveAds();
	const int64_t coins = CoinsFollowUpgrade();
	const int64_t diamonds = LiveConfig().AmountDiamonSub;
	if(coins > 0)
		AddItemEffectManager::Show(ItemResourceType::Coin, coins, kFlyingIcons);
	if(diamonds > 0)
		AddItemEffectManager::Show(ItemResourceType::Diamond, diamonds, kFlyingIcons);
}

void IAPManager::SendIAPEvent(const std::string &productId, const char *result)
{
	// The product id is the parameter's name and the outcome its value.
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("IAP", AnalyticParams{{productId, std::string(result)}});
}

// Every early exit answers pending, which leaves the purchase with the store. The steps depend on
// their order: the duplicate check reads the old state, the batch changes and saves it, and events
// go out only after the batch has closed.
engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::Product &product,
	std::string_view transactionId)
{
	// The table is kept in a local because grant points into it for the rest of the method.
	const std::vector<std::pair<const std::string *, PackGrant>> rows = GrantTable(*this);
	const PackGrant *grant = nullptr;
	// The first match wins, so if two products were given the same remote id, the row higher in
	// the table would decide the contents.
	for(const auto &[id, row] : rows)
		if(product.id == *id)
		{
			grant = &row;
			break;
		}
	if(!grant)
	{
		engine::Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
		SendIAPEvent(product.id, "FAILED");
		return engine::PurchaseProcessingResult::Pending;
	}
	if(!GameData::IsInstanceValid())
	{
		// Left with the store, which delivers it again at the next start.
		engine::Log::Error("ProcessPurchase: no progress store; " + product.id + " stays pending");
		return engine::PurchaseProcessingResult::Pending;
	}
	engine::Log::Info("ProcessPurchase: PASS. Product: '" + product.id + "'");
	GameData &data = GameData::I();
	const std::string id(transactionId);
	// Must be read before the flags are set below; afterwards a first starter pack would find its
	// own sold flag and look already granted.
	const bool granted = transactions.Has(id) || SoldFlagSet(*grant, data);
	if(granted)
		engine::Log::Info("ProcessPurchase: " + id + " was granted before; its flags only are applied again");
	bool recruited = false;
	CharacterNameType recruitType = CharacterNameType::TwoPistol;

	// The contents, the flags and the transaction id reach the disk in one write.
	SaveGameManager &saves = SaveGameManager::I();
	saves.BeginBatch();
	if(!granted)
	{
		if(grant->subscription)
			SubscriptionReward(true);
		if(grant->coins > 0)
			AddItemEffectManager::Show(ItemResourceType::Coin, grant->coins, kFlyingIcons);
		if(grant->diamonds > 0)
			AddItemEffectManager::Show(ItemResourceType::Diamond, grant->diamonds, kFlyingIcons);
		if(grant->heals > 0)
			data.SetAmountItemIngame(ItemIngameType::Heal, grant->heals);
		if(grant->rockets > 0)
			data.SetAmountItemIngame(ItemIngameType::RocketRain, grant->rockets);
		// A player who already owns the character keeps it and gets the rest of the pack, without
		// the recruit events further down.
		if(grant->recruit && !data.IsCharacterUnlocked(kRecruitCharacterId))
		{
			// Made available first: a character the save does not offer yet would not unlock.
			data.SetCharacterAvailable(kRecruitCharacterId);
			data.UnlockCharacter(kRecruitCharacterId);
			// Read back rather than assumed, so the character is spawned and announced only if the
			// unlock took effect.
			recruited = data.IsCharacterUnlocked(kRecruitCharacterId);
			if(const CharConfig *config = data.GetConfigCharaterById(kRecruitCharacterId))
				recruitType = config->type;
		}
	}
	// Outside the block above on purpose: a redelivery repairs flags that were lost while the
	// contents stay untouched.
	if(grant->removeAds)
		SetRemoveAds();
	// The pack flags go through the facade, as every purchase flag does.
	API *api = API::TryGet();
	if(grant->starterSold)
		api ? api->SetIsRemoveStarterPack(true) : data.SetRemoveStartPack(true);
	if(grant->ramboSold)
		api ? api->SetIsRemoveRamboPack(true) : data.SetRemoveRamboPack(true);
	if(grant->weaponSold)
		api ? api->SetIsRemoveWeaponPack(true) : data.SetRemoveWeaponSupportPack(true);
	if(grant->billionaireSold)
		api ? api->SetIsRemoveBillionarePack(true) : data.SetRemoveBillionarePack(true);
	// Added inside the batch so that the id is saved with the contents. Saved apart, an
	// interruption between the two writes could pay twice or not at all.
	transactions.Add(id);
	saves.Save(true, false, true);
	// The result decides the final answer: only a grant that was saved may be reported complete to
	// the store.
	const bool saved = saves.EndBatch();

	if(recruited)
	{
		// The spawn hook can be unset, so it is tested before the call.
		if(data.spawnCharacterInLevel)
			data.spawnCharacterInLevel(kRecruitCharacterId);
		Post(EventID::ChangeSkin, recruitType);
		Post(EventID::UpdateData);
		Post(EventID::UpdatePlayerStats, recruitType);
		Post(EventID::UnlockCharacterInShopIAP);
	}
	// These events follow the flags, not the contents, so they are also posted for a redelivery
	// and listeners can update to flags that were just restored.
	if(grant->removeAds)
		Post(EventID::BuyRemoveAds);
	if(grant->starterSold)
		Post(EventID::BuyStarterPack);
	if(grant->ramboSold)
		Post(EventID::BuyRamboPack);
	if(grant->weaponSold)
		Post(EventID::BuyWeaponPack);
	if(grant->billionaireSold)
		Post(EventID::BuyBillionarePack);
	if(grant->updateItem)
		Post(EventID::UpdateItem);
	// The subscription row turns the toast off, and a redelivery shows none because it brings no
	// new contents.
	if(!granted && grant->toast && ToastMgr::Exists())
		ToastMgr::Instance().Show(std::string(kSuccessToast));
	if(!saved)
	{
		// Nothing reached the disk: the store keeps the purchase and delivers it again at
		// the next start, when it is granted from the saved state; this run has it already.
		engine::Log::Error("ProcessPurchase: the grant of " + id + " could not be saved; left pending with the store");
		return engine::PurchaseProcessingResult::Pending;
	}
	// Counted once per purchase: a redelivery is not a second sale.
	if(!granted)
		SendIAPEvent(product.id, "COMPLETED");
	return engine::PurchaseProcessingResult::Complete;
}

// Only logs: contents are granted in ProcessPurchase alone, so a failed purchase leaves nothing to
// undo.
void IAPManager::OnPurchaseFailed(const engine::Product &product, engine::PurchaseFailureReason reason)
{
	engine::Log::Warning("OnPurchaseFailed: FAIL. Product: '" + product.id + "', PurchaseFailureReason: "
		+ engine::PurchaseFailureReasonName(reason));
}

} // namespace game
