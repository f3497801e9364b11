/*
 * Pins the game's price and growth arithmetic to worked numbers. Nearly all of it goes through
 * static GameConfig functions that take their inputs as arguments and need no engine. The
 * exceptions are the stored scene name, which needs a preference store, and the per-character
 * upgrade costs, which read the sheets of a GameData component that has to exist first.
 */
#include "game/data/GameConfig.h"

#include "game/data/GameData.h"
#include "game/data/remote/ShopItemIngame.h"

#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/DataTestEngine.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using game::GameConfig;
using game::ItemIngameType;

struct GrowthCase {
	const char *name;
	int64_t base;
	float coefficient;
	int32_t level;
	int64_t expected;
};

class UpgradeFormula : public ::testing::TestWithParam<GrowthCase> {};

// The result is base x coefficient^(level - 1). For base 50 and 1.15, level 2 is about 57.5 and
// comes out as 57, not 58; level 3 is about 66.1 and gives 66.
TEST_P(UpgradeFormula, GrowsTheFirstRowByLevelInSinglePrecision)
{
	const GrowthCase &c = GetParam();
	EXPECT_EQ(GameConfig::CharacterStatsUpgradeFormula(c.base, c.coefficient, c.level), c.expected);
}

// Level 0 counts as level 1. At level 10,000 the power is far beyond 64 bits and the result stops
// at the largest int64_t; NaN gives 0. Converting either straight to an integer would be undefined
// behaviour.
INSTANTIATE_TEST_SUITE_P(Cases, UpgradeFormula, ::testing::Values(
	GrowthCase{"LevelZeroIsTheBase", 50, 1.15f, 0, 50},
	GrowthCase{"LevelOneIsTheBase", 50, 1.15f, 1, 50},
	GrowthCase{"LevelTwo", 50, 1.15f, 2, 57},
	GrowthCase{"LevelThree", 50, 1.15f, 3, 66},
	GrowthCase{"HugeLevelSaturates", 100, 1.15f, 10'000, std::numeric_limits<int64_t>::max()},
	GrowthCase{"ShrinkingCoefficient", 100, 0.5f, 3, 25},
	GrowthCase{"NaNCoefficientGivesZero", 100, std::numeric_limits<float>::quiet_NaN(), 2, 0}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(GameConfig, DiamondUpgradeRoundsTwiceWithTenthPowers)
{
	EXPECT_EQ(GameConfig::CharacterStatsUpgradeDiamondFormula(10, 2.f, 1), 11);   // round(2^0.1 x 10)
	EXPECT_EQ(GameConfig::CharacterStatsUpgradeDiamondFormula(10, 2.f, 0), 11);
	// Rounding only once would give 11 here, as 2^0.2 x 10 is about 11.49; starting from the
	// rounded 11 gives about 12.64 and so 13.
	EXPECT_EQ(GameConfig::CharacterStatsUpgradeDiamondFormula(10, 2.f, 2), 13);   // a = 11, round(2^0.2 x 11)
}

TEST(GameConfig, RosterOrderLookups)
{
	// Roster positions run from 0 to 9. A position outside them, on either side, falls back to
	// character 0.
	EXPECT_EQ(GameConfig::GetIdCharacterByIdInList(1), 7);
	EXPECT_EQ(GameConfig::GetIdCharacterByIdInList(10), 0);
	EXPECT_EQ(GameConfig::GetIdCharacterByIdInList(-1), 0);
	EXPECT_FALSE(GameConfig::IsCharacterCommingSoon(9));
	EXPECT_TRUE(GameConfig::IsCharacterCommingSoon(10));
}

TEST(GameConfig, SkinPricesFallBackToTheFirstPriceOfTheFirstList)
{
	// Character 3 has two prices, so skin 1 costs 60. An unknown character, a skin index outside
	// the list and an empty list all fall back to lists[0][0], here 7, which is why the first list
	// must hold at least one price.
	std::array<std::vector<int32_t>, 10> lists;
	lists[0] = {7, 100, 200};
	lists[3] = {50, 60};
	EXPECT_EQ(GameConfig::SkinPrice(lists, 3, 1), 60);
	EXPECT_EQ(GameConfig::SkinPrice(lists, 12, 0), 7);
	EXPECT_EQ(GameConfig::SkinPrice(lists, 3, 2), 7);
	EXPECT_EQ(GameConfig::SkinPrice(lists, 0, -1), 7);
	EXPECT_EQ(GameConfig::SkinPrice(lists, 5, 0), 7);
}

TEST(GameConfig, ShopItemPrices)
{
	// The diamond prices for Heal and RocketRain come from this record, 5 and 8, while Shield
	// costs 3 whatever the record says. Coin prices are shares of the last argument: of 1000, Heal
	// takes 400, RocketRain 800 and Shield all of it.
	const game::remote::ShopItemIngame prices{5, 8};
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::Shield, true, prices, 1000), 3);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::Heal, true, prices, 1000), 5);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::RocketRain, true, prices, 1000), 8);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::Heal, false, prices, 1000), 400);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::RocketRain, false, prices, 1000), 800);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::Shield, false, prices, 1000), 1000);
	EXPECT_EQ(GameConfig::PriceShopItemIngame(ItemIngameType::Heal, false, prices, 5), 2);
}

TEST(GameConfig, SceneBeforeOpenLivesInThePreferences)
{
	engine::FakeWallClock clock;
	// The preferences work on the file store and the file store on the clock, so they are declared
	// in this order and destroyed in reverse.
	engine::InMemoryFileStore files{clock};
	engine::PreferenceStore preferences{files};
	EXPECT_EQ(GameConfig::SceneBeforeOpen(preferences), "");
	GameConfig::SetSceneBeforeOpen(preferences, "GamePlay");
	EXPECT_EQ(GameConfig::SceneBeforeOpen(preferences), "GamePlay");
}

TEST(GameConfig, CoinAndDiamondUpgradesReadTheCharactersFirstRow)
{
	test::DataTestEngine run;
	// GetCoinUpgradeChar takes no store as an argument, so a GameData component has to be in the
	// scene before the first call.
	run.Engine().GetScene().CreateObject("Data").AddComponent<game::GameData>(test::DataTestEngine::ShippedCatalog());
	// The Pistol's sheet: base cost 100, cost coefficient 1.15, diamond base 5.
	EXPECT_EQ(GameConfig::GetCoinUpgradeChar(0, 0), 100);
	EXPECT_EQ(GameConfig::GetCoinUpgradeChar(0, 1), 100);
	EXPECT_EQ(GameConfig::GetCoinUpgradeChar(0, 2), 115);
	EXPECT_EQ(GameConfig::GetCoinUpgradeChar(0, 3), 132);
	EXPECT_EQ(GameConfig::GetDiamondUpgradeChar(0, 1), GameConfig::CharacterStatsUpgradeDiamondFormula(5, 1.15f, 1));
	// An unknown character costs 0. A caller must not take that for a free upgrade.
	EXPECT_EQ(GameConfig::GetCoinUpgradeChar(42, 3), 0);
}

} // namespace
