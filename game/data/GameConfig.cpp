/*
 * Works out upgrade, unlock and shop prices, answers questions about the character roster and
 * keeps a scene name in the preferences. The formulas work on plain arguments, while the lookups
 * by id take their numbers from GameData or from the live FirebaseRemote records. When that source
 * or the stats row is absent, upgrade and unlock prices come out as 0, so 0 can mean "not known
 * yet" as well as free.
 */
#include "game/data/GameConfig.h"

#include "game/data/CharConfig.h"
#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/data/remote/ShopItemIngame.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The exponent counts the steps above level 1: level 3 gives 2, while level 1, 0 or a negative
// level gives 0 and so the plain base price.
int32_t Exponent(int32_t level) { return level >= 2 ? level - 1 : 0; }

const CharConfig *ConfigOf(int32_t id)
{
	if(!GameData::IsInstanceValid())
	{
		engine::Log::Once("gameconfig-no-store", engine::LogLevel::Warning,
			"GameConfig: prices asked before the progress store exists");
		return nullptr;
	}
	// May be asked with any id, so callers test the result for null before use.
	return GameData::I().GetConfigCharaterById(id);
}

const FirebaseRemote *Remote()
{
	const FirebaseRemote *remote = FirebaseRemote::TryGet();
	if(!remote)
		engine::Log::Once("gameconfig-no-remote", engine::LogLevel::Warning,
			"GameConfig: prices asked before the remote configuration exists");
	return remote;
}

} // namespace

std::string GameConfig::SceneBeforeOpen(const engine::PreferenceStore &preferences)
{
	return preferences.GetString(kSceneBeforeOpenKey, "");
}

void GameConfig::SetSceneBeforeOpen(engine::PreferenceStore &preferences, std::string_view scene)
{
	preferences.SetString(kSceneBeforeOpenKey, scene);
}

bool GameConfig::IsCharacterCommingSoon(int32_t id)
{
	// True for any id absent from the roster, including negative and unknown ones.
	return std::find(listIDCharacter.begin(), listIDCharacter.end(), id) == listIDCharacter.end();
}

int32_t GameConfig::GetIdCharacterByIdInList(int32_t position)
{
	// A position outside the roster gives character 0 rather than an error.
	if(position < 0 || static_cast<size_t>(position) >= listIDCharacter.size())
		return 0;
	return listIDCharacter[static_cast<size_t>(position)];
}

int64_t GameConfig::CharacterStatsUpgradeFormula(int64_t base, float coefficient, int32_t level)
{
	// Single precision as the balance sheets were tuned; huge levels saturate.
	const float grown = static_cast<float>(base) * std::pow(coefficient, static_cast<float>(Exponent(level)));
	// The fraction is cut off, not rounded: base 100, coefficient 1.5 and level 4 give 337.5 and
	// so 337.
	return engine::TruncToInt64(static_cast<double>(grown));
}

int64_t GameConfig::CharacterStatsUpgradeDiamondFormula(int64_t base, float coefficient, int32_t level)
{
	// Levels below 1 count as level 1.
	const int32_t l = std::max(level, 1);
	const float first = std::pow(coefficient, static_cast<float>(l - 1) / 10.f) * static_cast<float>(base);
	// The second step grows this rounded value, so joining both steps would change prices. Base
	// 10, coefficient 2, level 11: the first step gives 20, the second 20 * 2^1.1 = 42.87, so 43.
	const int64_t a = engine::RoundHalfEven(static_cast<double>(first));
	const float second = std::pow(coefficient, static_cast<float>(l) / 10.f) * static_cast<float>(a);
	return engine::RoundHalfEven(static_cast<double>(second));
}

int64_t GameConfig::GetCoinUpgradeChar(const CharConfig &config, int32_t level)
{
	const CharacterStatsInfo *row = config.FirstStatsRow();
	if(!row)
		return 0;
	return CharacterStatsUpgradeFormula(row->baseUpgradeCost, row->upgradeCostCoefficient, level);
}

int64_t GameConfig::GetCoinUpgradeChar(int32_t id, int32_t level)
{
	const CharConfig *config = ConfigOf(id);
	return config ? GetCoinUpgradeChar(*config, level) : 0;
}

int64_t GameConfig::GetDiamondUpgradeChar(int32_t id, int32_t level)
{
	const CharConfig *config = ConfigOf(id);
	// Folds two cases into one null: no such character, and a character without a stats row.
	const CharacterStatsInfo *row = config ? config->FirstStatsRow() : nullptr;
	if(!row)
		return 0;
	return CharacterStatsUpgradeDiamondFormula(row->baseDiamondUpgradeCost, row->upgradeCostCoefficient, level);
}

int64_t GameConfig::SkinPrice(const std::array<std::vector<int32_t>, 10> &lists, int32_t id, int32_t skin)
{
	// An unknown character or skin costs the first price of the first list. With lists[0] = {500,
	// 800}, skin 9 of character 0 and any skin of character 12 both cost 500.
	const auto fallback = [&lists]() -> int64_t { return lists[0].empty() ? 0 : lists[0][0]; };
	if(id < 0 || static_cast<size_t>(id) >= lists.size())
		return fallback();
	const std::vector<int32_t> &list = lists[static_cast<size_t>(id)];
	if(skin < 0 || static_cast<size_t>(skin) >= list.size())
		return fallback();
	return list[static_cast<size_t>(skin)];
}

int64_t GameConfig::GetCoinUnlockChar(int32_t id, int32_t skin)
{
	const FirebaseRemote *remote = Remote();
	// Reads the live record, so the price can change once the fetched values are in.
	return remote ? SkinPrice(remote->buyCharacterConfig.ListPriceCoinSkinChar, id, skin) : 0;
}

int64_t GameConfig::GetDiamondUnlockChar(int32_t id, int32_t skin)
{
	const FirebaseRemote *remote = Remote();
	return remote ? SkinPrice(remote->buyCharacterConfig.ListPriceDiamonSkinChar, id, skin) : 0;
}

// Diamond prices are fixed, coin prices follow the highest upgrade cost. At 1000 coins Heal costs
// 400, RocketRain 800 and other kinds the full 1000.
int64_t GameConfig::PriceShopItemIngame(ItemIngameType kind, bool diamonds, const remote::ShopItemIngame &prices,
	int64_t highestCoinUpgrade)
{
	if(diamonds)
	{
		if(kind == ItemIngameType::Heal)
			return prices.HealthPackDiamond;
		if(kind == ItemIngameType::RocketRain)
			return prices.RocketDiamond;
		return 3;
	}
	const float h = static_cast<float>(highestCoinUpgrade);
	if(kind == ItemIngameType::Heal)
		return engine::TruncToInt64(static_cast<double>(0.4f * h));
	if(kind == ItemIngameType::RocketRain)
		return engine::TruncToInt64(static_cast<double>(0.8f * h));
	return highestCoinUpgrade;
}

int64_t GameConfig::PriceShopItemIngame(ItemIngameType kind, bool diamonds)
{
	const FirebaseRemote *remote = Remote();
	// Without the remote service a default-built record supplies the diamond prices. Without the
	// progress store the highest cost is 0, which makes every coin price 0.
	const remote::ShopItemIngame prices = remote ? remote->shopItemIngame : remote::ShopItemIngame{};
	const int64_t highest = GameData::IsInstanceValid() ? GameData::I().HighestCoinUpgradeCharacterCurrent() : 0;
	return PriceShopItemIngame(kind, diamonds, prices, highest);
}

} // namespace game
