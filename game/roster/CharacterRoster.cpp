/*
 * Carries out the spending and unlocking of characters and skins against the progress store. The
 * paid and ad-paid requests work out an amount, and most then meet in Upgrade or BuySkin, which
 * check ownership first, take the money through Pay, write the result to the store and post events
 * last. No state is kept here: the store is looked up again on each call, and a request made while
 * there is none is refused. Pay names the currency that ran short, and OpenShopFor turns that
 * answer into a shop page or a toast.
 */
#include "game/roster/CharacterRoster.h"

#include "game/data/CharConfig.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/ToastMgr.h"
#include "game/level/PhaseManager.h"
#include "game/store/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

// GameData::I() is reached only after the validity test, so callers get null rather than a dead
// instance and have to test for it.
GameData *Store() { return GameData::IsInstanceValid() ? &GameData::I() : nullptr; }

bool Contains(const std::vector<int32_t> &list, int32_t value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Null also comes back while there is no store, so a null result does not by itself prove that the
// id is bad.
const CharConfig *CharacterRoster::Config(int32_t id)
{
	if(GameConfig::IsCharacterCommingSoon(id))
		return nullptr;
	GameData *store = Store();
	return store ? store->GetConfigCharaterById(id) : nullptr;
}

// Passing means no more than that the id is not marked as coming soon. Whether it has a record or
// is owned is tested separately by the callers.
bool CharacterRoster::CheckId(int32_t id, std::string_view from)
{
	if(!GameConfig::IsCharacterCommingSoon(id))
		return true;
	engine::Log::Warning("roster: character id " + std::to_string(id) + " from " + std::string(from)
		+ " is not on the roster; ignored");
	return false;
}

// The upper bound is exclusive: with skinCount 4, skins 0 to 3 pass and 4 fails.
bool CharacterRoster::IsSkinInRange(const CharConfig &config, int32_t skin)
{
	return skin >= 0 && skin < config.skinCount;
}

int32_t CharacterRoster::Level(int32_t id)
{
	GameData *store = Store();
	const CharacterData *owned = store ? store->GetCharacterData(id) : nullptr;
	return owned ? owned->level : 1;
}

int64_t CharacterRoster::CoinUpgradePrice(int32_t id) { return GameConfig::GetCoinUpgradeChar(id, Level(id)); }

// At owned level 5 the coin table is asked for level 5 and the diamond table for level 4. An
// unowned character counts as level 1, which gives 1 and 0.
int64_t CharacterRoster::DiamondUpgradePrice(int32_t id)
{
	return GameConfig::GetDiamondUpgradeChar(id, Level(id) - 1);
}

int64_t CharacterRoster::DiamondCharacterPrice(int32_t id) { return GameConfig::GetDiamondUnlockChar(id, 0); }

std::string CharacterRoster::SkinName(int32_t id, int32_t skin)
{
	const CharConfig *config = Config(id);
	return config ? config->skinStatsBaseData.SkinName(skin) : "No Name";
}

// The comparison is strict: at a price of 100, a balance of 99 brings the offer and exactly 100
// does not.
bool CharacterRoster::OffersAdUpgrade(int32_t id)
{
	GameData *store = Store();
	return store && store->LastCharacterUpgrade() == id && store->Coin() < CoinUpgradePrice(id);
}

// Both balances are tested before either is lowered, so a failed payment leaves both untouched. An
// amount of 0 skips its write and its tracking event.
RosterResult CharacterRoster::Pay(int64_t coins, int64_t diamonds)
{
	GameData *store = Store();
	// Subtracting a negative amount would raise the balance, so negative prices are turned away
	// here.
	if(!store || coins < 0 || diamonds < 0)
		return RosterResult::Refused;
	// Coins are tested first, so a request short of both currencies reports the coins.
	if(store->Coin() < coins)
		return RosterResult::NotEnoughCoin;
	if(store->Diamond() < diamonds)
		return RosterResult::NotEnoughDiamond;
	TrackingManager *tracking = TrackingManager::TryGet();
	if(coins > 0)
	{
		store->SetCoin(store->Coin() - coins);
		// The event carries the balance after the payment: 500 coins less 120 reports 380.
		if(tracking)
			tracking->TrackEvent("coin_tracking", AnalyticParams{{"current_coin", store->Coin()}});
	}
	if(diamonds > 0)
	{
		store->SetDiamond(store->Diamond() - diamonds);
		if(tracking)
			tracking->TrackEvent("diamond_tracking", AnalyticParams{{"current_diamond", store->Diamond()}});
	}
	return RosterResult::Done;
}

// Shared by the coin, diamond and ad upgrades; the callers decide the amounts, and two zeros mean
// a free level.
RosterResult CharacterRoster::Upgrade(int32_t id, int64_t coins, int64_t diamonds)
{
	GameData *store = Store();
	if(!CheckId(id, "an upgrade") || !store)
		return RosterResult::Refused;
	const CharacterData *owned = store->GetCharacterData(id);
	if(!owned)
	{
		engine::Log::Warning("roster: character " + std::to_string(id) + " is not owned; no upgrade");
		return RosterResult::Refused;
	}
	// There is no top level, but a level that cannot grow any more is not sold.
	if(owned->level == std::numeric_limits<int32_t>::max())
		return RosterResult::Refused;
	// The level is raised on a copy, so an unsuccessful payment leaves the stored record as it
	// was.
	CharacterData raised = *owned;
	const RosterResult paid = Pay(coins, diamonds);
	if(paid != RosterResult::Done)
		return paid;
	// The last-upgraded id and the new level are both stored before Announce, so a listener that
	// calls OffersAdUpgrade or Level sees the finished upgrade.
	store->SetLastCharacterUpgrade(id);
	++raised.level;
	store->SetCharacterData(raised);
	AddAchievement(id, false);
	Announce(id, false);
	return RosterResult::Done;
}

RosterResult CharacterRoster::UpgradeWithCoin(int32_t id)
{
	if(!CheckId(id, "a coin upgrade"))
		return RosterResult::Refused;
	const int64_t price = CoinUpgradePrice(id);
	// A character without a price sheet is not for sale: a free upgrade would never end.
	return price > 0 ? Upgrade(id, price, 0) : RosterResult::Refused;
}

RosterResult CharacterRoster::UpgradeWithDiamond(int32_t id)
{
	if(!CheckId(id, "a diamond upgrade"))
		return RosterResult::Refused;
	const int64_t price = DiamondUpgradePrice(id);
	return price > 0 ? Upgrade(id, 0, price) : RosterResult::Refused;
}

// Goes past the price test of the paid variants because zero is intended here; Upgrade still
// demands an owned character below the level limit.
RosterResult CharacterRoster::UpgradeForAd(int32_t id) { return Upgrade(id, 0, 0); }

// Unlike skin 0 in BuySkin, this does not need the character to be available beforehand; it sets
// that itself, after the payment.
RosterResult CharacterRoster::BuyCharacterWithDiamond(int32_t id)
{
	GameData *store = Store();
	if(!CheckId(id, "a character purchase") || !store || !Config(id) || store->IsCharacterUnlocked(id))
		return RosterResult::Refused;
	const RosterResult paid = Pay(0, DiamondCharacterPrice(id));
	if(paid != RosterResult::Done)
		return paid;
	store->SetCharacterAvailable(id);
	store->UnlockCharacter(id);
	JoinSquad(id);
	Announce(id, true);
	return RosterResult::Done;
}

RosterResult CharacterRoster::BuySkin(int32_t id, int32_t skin, int64_t coins, int64_t diamonds)
{
	GameData *store = Store();
	const CharConfig *config = CheckId(id, "a skin purchase") ? Config(id) : nullptr;
	if(!store || !config)
		return RosterResult::Refused;
	if(!IsSkinInRange(*config, skin))
	{
		engine::Log::Warning("roster: skin " + std::to_string(skin) + " of character " + std::to_string(id)
			+ " does not exist; ignored");
		return RosterResult::Refused;
	}
	// Skin 0 is the character, bought while it is available; other skins dress an owned one.
	const bool character = skin == 0;
	// Skin 0 needs an available character not yet unlocked; a skin such as 2 needs an owned
	// character without that skin. Testing before Pay means a second purchase of the same thing
	// costs nothing.
	if(character ? (!store->IsCharacterAvailable(id) || store->IsCharacterUnlocked(id))
		: (!store->GetCharacterData(id) || store->CheckSkinUnlockByCharId(id, skin)))
		return RosterResult::Refused;
	const RosterResult paid = Pay(coins, diamonds);
	if(paid != RosterResult::Done)
		return paid;
	if(character)
	{
		store->UnlockCharacter(id);
		JoinSquad(id);
	}
	else
		store->UnlockSkinByIdCharacter(id, skin);
	Announce(id, true);
	return RosterResult::Done;
}

RosterResult CharacterRoster::BuySkinWithCoin(int32_t id, int32_t skin)
{
	return BuySkin(id, skin, GameConfig::GetCoinUnlockChar(id, skin), 0);
}

RosterResult CharacterRoster::BuySkinWithDiamond(int32_t id, int32_t skin)
{
	return BuySkin(id, skin, 0, GameConfig::GetDiamondUnlockChar(id, skin));
}

// The ad list is the extra gate; BuySkin then applies its usual range and ownership tests with
// nothing to pay.
RosterResult CharacterRoster::GrantSkinForAd(int32_t id, int32_t skin)
{
	const CharConfig *config = Config(id);
	if(!config || !Contains(config->listIdSkinAds, skin))
	{
		engine::Log::Warning("roster: skin " + std::to_string(skin) + " of character " + std::to_string(id)
			+ " is not given for an ad; ignored");
		return RosterResult::Refused;
	}
	return BuySkin(id, skin, 0, 0);
}

RosterResult CharacterRoster::SelectSkin(int32_t id, int32_t skin)
{
	GameData *store = Store();
	if(!store || !CheckId(id, "a skin choice") || !store->GetCharacterData(id)
		|| !store->CheckSkinUnlockByCharId(id, skin))
		return RosterResult::Refused;
	// The choice is stored before the events go out, so listeners that read the store find the new
	// skin.
	store->SetSkinByIdCharacter(id, skin);
	EventDispatcher &bus = EventDispatcher::I();
	if(const CharConfig *config = Config(id))
	{
		bus.PostEvent(nullptr, EventID::ChangeSkin, config->type);
		bus.PostEvent(nullptr, EventID::UpdatePlayerStats, config->type);
	}
	return RosterResult::Done;
}

bool CharacterRoster::UnlockForFree(int32_t id)
{
	GameData *store = Store();
	if(!store || !CheckId(id, "an unlock") || store->IsCharacterUnlocked(id))
		return false;
	store->SetCharacterAvailable(id);
	store->UnlockCharacter(id);
	EventDispatcher::I().PostEvent(nullptr, EventID::UpdateData);
	// Reads the store back, so true means the unlock really took hold.
	return store->IsCharacterUnlocked(id);
}

void CharacterRoster::AddPurchaseAchievement(int32_t id) { AddAchievement(id, true); }

// An empty key means that kind has no achievement for the event. An Archer gives "04" when bought
// and "18" when upgraded, while a Pistol gives nothing when bought and "06" when upgraded. A type
// without a case also leaves the key empty.
void CharacterRoster::AddAchievement(int32_t id, bool purchase)
{
	const CharConfig *config = Config(id);
	if(!config)
		return;
	std::string_view key;
	switch(config->type)
	{
		case CharacterNameType::Pistol: key = purchase ? "" : "06"; break;
		case CharacterNameType::Ak47: key = purchase ? "" : "22"; break;
		case CharacterNameType::TwoPistol: key = purchase ? "" : "17"; break;
		case CharacterNameType::Archer: key = purchase ? "04" : "18"; break;
		case CharacterNameType::Bazoka: key = purchase ? "05" : "19"; break;
		case CharacterNameType::Gatling: key = purchase ? "" : "20"; break;
		case CharacterNameType::Flamethrower: key = purchase ? "07" : "21"; break;
		case CharacterNameType::Shotgun: key = purchase ? "08" : ""; break;
		case CharacterNameType::Shuriken: key = purchase ? "13" : ""; break;
		case CharacterNameType::Witch: key = purchase ? "14" : ""; break;
	}
	// Progress goes where the game's achievements listen (none while they are not installed).
	if(!key.empty())
		ZombieBase::AddAchievementProgress(key, 1);
}

void CharacterRoster::JoinSquad(int32_t id)
{
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->SpawnNewCharacter(id);
}

// UpdateData goes out even without a record; the other two events need the character's type and
// are skipped then.
void CharacterRoster::Announce(int32_t id, bool skinChanged)
{
	EventDispatcher &bus = EventDispatcher::I();
	const CharConfig *config = Config(id);
	if(skinChanged && config)
		bus.PostEvent(nullptr, EventID::ChangeSkin, config->type);
	bus.PostEvent(nullptr, EventID::UpdateData);
	if(config)
		bus.PostEvent(nullptr, EventID::UpdatePlayerStats, config->type);
}

void CharacterRoster::OpenShop(engine::Engine &engine, int page)
{
	CanvasManager *stack = CanvasManager::TryGet();
	// The template is looked up before the push, so a build without a shop falls through to the
	// toast.
	if(stack && engine.GetTemplates().HasTemplate(stack->DataPath() + std::string(GlobalUIInfo::IAPShopPopup)))
	{
		stack->Push(GlobalUIInfo::IAPShopPopup, {std::any(page)});
		return;
	}
	if(ToastMgr *toast = ToastMgr::TryGet())
		toast->Show(page == kShopCoinPage ? "Not enough coins" : "Not enough diamonds");
}

void CharacterRoster::OpenShopFor(engine::Engine &engine, RosterResult result)
{
	if(result == RosterResult::NotEnoughCoin)
		OpenShop(engine, kShopCoinPage);
	else if(result == RosterResult::NotEnoughDiamond)
		OpenShop(engine, kShopDiamondPage);
}

} // namespace game
