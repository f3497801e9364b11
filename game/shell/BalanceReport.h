#pragma once

#include "game/shell/HeadlessRun.h"

#include "engine/core/Settings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameData;

// The balance tables: every level played settings.balanceSeeds times by the built-in
// bot, once from a fresh save per run, and once as a campaign per seed that plays the
// levels in order on one save and spends what the payouts gave on the roster between
// them. Per level the share of wins, the median length and the mean kills, bosses,
// coins and revives. Runs each headless engine in a process of its own, as many at once
// as there are cores, with the same results as one after another; holds nothing between calls.
class BalanceReport {
public:
	// The tally of one level over its runs.
	struct Row {
		int level = 0;
		int runs = 0;
		int wins = 0;
		int timeouts = 0;
		std::vector<double> seconds;
		double kills = 0.0;
		double bosses = 0.0;
		double coins = 0.0;
		double revives = 0.0;
		double rosterLevels = 0.0;   // campaign: the sum of the owned characters' levels at the start
		double gained = 0.0;         // campaign: coins the save gained over the level, payout included

		void Add(const HeadlessRun::Summary &summary);
	};

	// Both tables, fresh save first, as the app prints them.
	static std::string Run(const engine::Settings &settings);
	static std::vector<Row> FreshSave(const engine::Settings &settings);
	static std::vector<Row> LevelledRoster(const engine::Settings &settings);

	// Spends the coins as the roster's upgrade cards allow: always the owned character
	// whose next level is cheapest (the earlier in the roster order on a tie), until no
	// upgrade is affordable. Returns the upgrades made.
	static int SpendOnRoster(GameData &store);
	// 0 for no values.
	static double Median(std::vector<double> values);
	// A title line, a header and one line per row; the campaign adds its two columns.
	static std::string FormatTable(std::string_view title, const std::vector<Row> &rows, bool campaign);
};

} // namespace game
