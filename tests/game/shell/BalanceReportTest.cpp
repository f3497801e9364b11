#include "game/shell/BalanceReport.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/DataTestEngine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using game::BalanceReport;

// getline adds no empty line for a final newline, so the line counts asserted below are exact.
std::vector<std::string> Lines(const std::string &text)
{
	std::vector<std::string> lines;
	std::istringstream in(text);
	for(std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

// Bosses are not set here, which is why that column reads 0.0 in the expected table.
game::HeadlessRun::Summary Result(const char *result, double seconds, int64_t kills, int64_t coins, int64_t revives)
{
	game::HeadlessRun::Summary summary;
	summary.result = result;
	summary.seconds = seconds;
	summary.kills = kills;
	summary.coins = coins;
	summary.revives = revives;
	return summary;
}

TEST(BalanceReport, TheMedianIsTheMiddleOfTheSortedValuesOrTheMeanOfTheTwoMiddleOnes)
{
	struct Case {
		std::vector<double> values;
		double median;
	};
	// For four values the middle pair is averaged: 1, 2, 4, 10 gives (2 + 4) / 2 = 3. An empty
	// list gives 0, which a row without runs relies on.
	const Case cases[] = {{{}, 0.0}, {{7.0}, 7.0}, {{9.0, 1.0, 5.0}, 5.0}, {{4.0, 1.0, 10.0, 2.0}, 3.0}, {{2.0, 2.0}, 2.0}};
	for(const Case &c : cases)
		EXPECT_DOUBLE_EQ(BalanceReport::Median(c.values), c.median) << c.values.size();
}

TEST(BalanceReport, ARowCountsResultsAndTheTablePrintsRatesMediansAndMeans)
{
	BalanceReport::Row first;
	first.level = 1;
	first.Add(Result("win", 100.0, 30, 40, 0));
	first.Add(Result("lose", 50.0, 10, 20, 2));
	first.Add(Result("win", 80.0, 20, 30, 1));
	first.Add(Result("timeout", 600.0, 0, 10, 0));
	EXPECT_EQ(first.runs, 4);
	EXPECT_EQ(first.wins, 2);
	EXPECT_EQ(first.timeouts, 1);
	// Both fields are totals over the row's runs and are divided when printed: 8 / 4 gives 2.0 and
	// 1000 / 4 gives 250.
	first.rosterLevels = 8.0;
	first.gained = 1000.0;
	BalanceReport::Row unplayed;
	unplayed.level = 2;

	const std::vector<std::string> fresh = Lines(BalanceReport::FormatTable("fresh save", {first, unplayed}, false));
	ASSERT_EQ(fresh.size(), 4u);
	EXPECT_EQ(fresh[0], "fresh save");
	EXPECT_EQ(fresh[1], "level  runs  win%  median_s  kills  bosses  coins  revives  timeouts");
	// The timeout counts like any other run: times 50, 80, 100 and 600 have the median 90, kills
	// are 60 / 4 and revives 3 / 4. The unplayed row below must print zeros instead of dividing by
	// its zero runs.
	EXPECT_EQ(fresh[2], "    1     4    50      90.0   15.0     0.0     25     0.75         1");
	EXPECT_EQ(fresh[3], "    2     0     0       0.0    0.0     0.0      0     0.00         0");

	const std::vector<std::string> campaign = Lines(BalanceReport::FormatTable("levelled", {first}, true));
	ASSERT_EQ(campaign.size(), 3u);
	EXPECT_EQ(campaign[1], fresh[1] + "  roster  gained");
	EXPECT_EQ(campaign[2], fresh[2] + "     2.0     250");
}

TEST(BalanceReport, TheRosterSpendsOnTheCheapestUpgradeUntilNoneIsAffordable)
{
	test::DataTestEngine run;
	game::GameData &store = run.Engine().GetScene().CreateObject("Data").AddComponent<game::GameData>(
		test::DataTestEngine::ShippedCatalog());
	// The Pistol's next level costs 100 and grows by 15% a level; the Gatling's costs 200.
	store.SetCharacterAvailable(5);
	store.UnlockCharacter(5);
	// The balance is set after the unlock, so exactly 600 coins are there to spend. The four
	// Pistol upgrades cost about 499 and leave about 101.
	store.SetCoin(600);
	const int upgrades = BalanceReport::SpendOnRoster(store);

	const int pistol = store.GetCharacterData(0)->level;
	const int gatling = store.GetCharacterData(5)->level;
	// Levels start at 1, so each character has bought its level minus one.
	EXPECT_EQ(upgrades, pistol - 1 + gatling - 1);
	// 100 + 114/115 + 132 + 152 leaves less than the Pistol's 175 and the Gatling's 200.
	EXPECT_EQ(pistol, 5);
	EXPECT_EQ(gatling, 1);
	EXPECT_LT(store.Coin(), std::min(game::GameConfig::GetCoinUpgradeChar(0, pistol), game::GameConfig::GetCoinUpgradeChar(5, gatling)));
	EXPECT_EQ(store.LastCharacterUpgrade(), 0);
	// A second call finds nothing affordable and must buy nothing.
	EXPECT_EQ(BalanceReport::SpendOnRoster(store), 0);
}

// A campaign carries one save through the levels: short runs that end in a timeout earn
// nothing, so the only spending is the fresh save's own coins, after the first level.
TEST(BalanceReport, ACampaignCarriesItsSaveAndSpendsBetweenLevels)
{
	engine::LogCapture log;
	engine::Settings settings;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	settings.balanceSeeds = 1;
	// Past start-up (the splash, a returning player's app-open advertisement, the load of
	// the level), and not much further.
	settings.maxSeconds = 8.f;
	const std::vector<BalanceReport::Row> rows = BalanceReport::LevelledRoster(settings);
	ASSERT_EQ(rows.size(), 9u);
	for(const BalanceReport::Row &row : rows)
	{
		EXPECT_EQ(row.runs, 1) << row.level;
		EXPECT_EQ(row.timeouts, 1) << row.level;
	}
	// 150 coins buy the Pistol's second level (100) and not its third; meanwhile the
	// HUD's cards unlock, at level 1, each character whose world the campaign reached.
	EXPECT_DOUBLE_EQ(rows[0].rosterLevels, 1.0);
	EXPECT_DOUBLE_EQ(rows[1].rosterLevels, 2.0);
	EXPECT_DOUBLE_EQ(rows[8].rosterLevels, 9.0);
	EXPECT_DOUBLE_EQ(rows[0].gained, 0.0);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

} // namespace
