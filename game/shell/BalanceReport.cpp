#include "game/shell/BalanceReport.h"

#include "game/data/GameConfig.h"
#include "game/shell/HeadlessRun.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace game {

std::string BalanceReport::Run(const engine::Settings &settings)
{
	std::string table = "level  runs  win%  median_s  kills  bosses  coins  revives  timeouts\n";
	for(int level = 1; level <= GameConfig::TotalLevel + 1; ++level)
	{
		std::vector<double> seconds;
		int wins = 0;
		int timeouts = 0;
		double kills = 0.0, bosses = 0.0, coins = 0.0, revives = 0.0;
		for(int seed = 1; seed <= settings.balanceSeeds; ++seed)
		{
			engine::Settings run = settings;
			run.balance = false;
			run.headless = true;
			run.autoplay = true;
			run.level = level;
			run.seed = static_cast<uint64_t>(seed);
			run.saveDir.clear();   // a fresh save in memory every time
			const HeadlessRun::Summary summary = HeadlessRun::Play(run);
			seconds.push_back(summary.seconds);
			wins += summary.result == "win" ? 1 : 0;
			timeouts += summary.result == "timeout" ? 1 : 0;
			kills += static_cast<double>(summary.kills);
			bosses += static_cast<double>(summary.bosses);
			coins += static_cast<double>(summary.coins);
			revives += static_cast<double>(summary.revives);
		}
		std::sort(seconds.begin(), seconds.end());
		const size_t n = seconds.size();
		const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2.0;
		const double runs = static_cast<double>(n);
		char line[160];
		std::snprintf(line, sizeof line, "%5d  %4zu  %4.0f  %8.1f  %5.0f  %6.1f  %5.0f  %7.2f  %8d\n", level, n,
			100.0 * wins / runs, median, kills / runs, bosses / runs, coins / runs, revives / runs, timeouts);
		table += line;
	}
	return table;
}

} // namespace game
