#include "game/shell/BalanceReport.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/roster/CharacterRoster.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdlib.h>

namespace game {

namespace {

constexpr int kFirstLevel = 1;
// Counted in: EmptyRows loops up to and including it, so the tables have TotalLevel + 1 rows.
constexpr int kLastLevel = GameConfig::TotalLevel + 1;

// The seeds of a table: from --seed (1 when none is given) on, so that a sweep can be
// split over several processes.
int FirstSeed(const engine::Settings &settings)
{
	return settings.seed ? static_cast<int>(*settings.seed) : 1;
}

engine::Settings LevelRun(const engine::Settings &settings, int level, int seed, std::string saveDir)
{
	engine::Settings run = settings;
	run.balance = false;
	run.headless = true;
	run.autoplay = true;
	run.level = level;
	run.seed = static_cast<uint64_t>(seed);
	run.saveDir = std::move(saveDir);
	return run;
}

std::vector<BalanceReport::Row> EmptyRows()
{
	std::vector<BalanceReport::Row> rows;
	for(int level = kFirstLevel; level <= kLastLevel; ++level)
	{
		rows.emplace_back();
		rows.back().level = level;
	}
	return rows;
}

// One campaign's save lives in its own folder on disk, because every level is a new
// launch of the app and only files carry the progress from one launch to the next.
class CampaignFolder {
public:
	CampaignFolder()
	{
		std::error_code error;
		std::string pattern = (std::filesystem::temp_directory_path(error) / "squadfall-balance-XXXXXX").string();
		if(error)
			return;
		// mkdtemp writes the name it picks over the six X's, so it needs a writable,
		// null-terminated copy. The path is set only on success, and an empty one tells
		// LevelledRoster that there is no folder.
		std::vector<char> buffer(pattern.begin(), pattern.end());
		buffer.push_back('\0');
		if(mkdtemp(buffer.data()))
			path = buffer.data();
	}
	~CampaignFolder()
	{
		// Taking the error code keeps a failed delete from throwing out of the destructor.
		std::error_code error;
		if(!path.empty())
			std::filesystem::remove_all(path, error);
	}
	CampaignFolder(const CampaignFolder &) = delete;
	CampaignFolder &operator=(const CampaignFolder &) = delete;

	std::string path;
};

struct RosterVisit {
	int64_t coinsBefore = 0;
	int64_t coinsAfter = 0;
	int rosterLevels = 0;
};

// The player between two levels: the app opens on the saved progress, the roster's coins
// are spent, and the app closes again before the next level starts.
std::optional<RosterVisit> VisitRoster(const engine::Settings &settings, const std::string &folder, bool spend)
{
	std::optional<RosterVisit> visit;
	{
		engine::Settings home = settings;
		home.balance = false;
		home.level.reset();   // the level the save is on; the run that follows picks its own
		std::unique_ptr<engine::Engine> engine = HeadlessRun::Boot(home, folder);
		if(GameData::IsInstanceValid())
		{
			GameData &store = GameData::I();
			visit.emplace();
			visit->coinsBefore = store.Coin();
			if(spend)
				BalanceReport::SpendOnRoster(store);
			visit->coinsAfter = store.Coin();
			// Summed after the spending, so it is the roster that plays the coming level.
			for(const CharacterData &character : store.ListCharacterData())
				visit->rosterLevels += character.level;
		}
	}
	// The inner block has destroyed the engine by now, so the shared services are cleared after it
	// and before the next launch.
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	return visit;
}

} // namespace

void BalanceReport::Row::Add(const HeadlessRun::Summary &summary)
{
	// A run that never ended is a fault to look into: its line says how to replay it.
	if(summary.result == "timeout")
		engine::Log::Warning("balance: level " + std::to_string(level) + " seed " + std::to_string(summary.seed)
			+ " did not end: " + summary.ToJsonLine());
	++runs;
	seconds.push_back(summary.seconds);
	wins += summary.result == "win" ? 1 : 0;
	timeouts += summary.result == "timeout" ? 1 : 0;
	kills += static_cast<double>(summary.kills);
	bosses += static_cast<double>(summary.bosses);
	coins += static_cast<double>(summary.coins);
	revives += static_cast<double>(summary.revives);
}

// Takes its own copy, since sorting reorders it. For 40, 10, 30, 20 the sorted middle pair is 20
// and 30, giving 25; for three values it is the one at index 1.
double BalanceReport::Median(std::vector<double> values)
{
	if(values.empty())
		return 0.0;
	std::sort(values.begin(), values.end());
	const size_t n = values.size();
	return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

int BalanceReport::SpendOnRoster(GameData &store)
{
	int upgrades = 0;
	for(;;)
	{
		std::optional<int32_t> cheapest;
		int64_t cheapestPrice = 0;
		for(const int32_t id : GameConfig::listIDCharacter)
		{
			const CharacterData *owned = store.GetCharacterData(id);
			if(!owned)
				continue;
			const int64_t price = GameConfig::GetCoinUpgradeChar(id, owned->level);
			if(price > 0 && (!cheapest || price < cheapestPrice))
			{
				cheapest = id;
				cheapestPrice = price;
			}
		}
		// The same upgrade the roster's buttons buy, so the campaign pays what a player pays.
		if(!cheapest || CharacterRoster::UpgradeWithCoin(*cheapest) != RosterResult::Done)
			return upgrades;
		++upgrades;
	}
}

std::vector<BalanceReport::Row> BalanceReport::FreshSave(const engine::Settings &settings)
{
	std::vector<Row> rows = EmptyRows();
	for(Row &row : rows)
		for(int seed = FirstSeed(settings); seed < FirstSeed(settings) + settings.balanceSeeds; ++seed)
			row.Add(HeadlessRun::Play(LevelRun(settings, row.level, seed, {})));   // the save in memory
	return rows;
}

std::vector<BalanceReport::Row> BalanceReport::LevelledRoster(const engine::Settings &settings)
{
	std::vector<Row> rows = EmptyRows();
	for(int seed = FirstSeed(settings); seed < FirstSeed(settings) + settings.balanceSeeds; ++seed)
	{
		CampaignFolder folder;
		if(folder.path.empty())
		{
			engine::Log::Error("balance: no folder for the campaign's save");
			break;
		}
		std::optional<int64_t> coinsAfterLastVisit;
		for(Row &row : rows)
		{
			// The first level is played on the save as the app makes it; the spending
			// starts once a payout came in.
			const std::optional<RosterVisit> visit = VisitRoster(settings, folder.path, row.level > kFirstLevel);
			if(!visit)
				break;
			if(coinsAfterLastVisit)
				rows[static_cast<size_t>(row.level - kFirstLevel - 1)].gained
					+= static_cast<double>(visit->coinsBefore - *coinsAfterLastVisit);
			coinsAfterLastVisit = visit->coinsAfter;
			row.rosterLevels += visit->rosterLevels;
			row.Add(HeadlessRun::Play(LevelRun(settings, row.level, seed, folder.path)));
		}
		// What the last level paid, read without spending it.
		if(const std::optional<RosterVisit> last = VisitRoster(settings, folder.path, false); last && coinsAfterLastVisit)
			rows.back().gained += static_cast<double>(last->coinsBefore - *coinsAfterLastVisit);
	}
	return rows;
}

std::string BalanceReport::FormatTable(std::string_view title, const std::vector<Row> &rows, bool campaign)
{
	std::string table(title);
	table += "\nlevel  runs  win%  median_s  kills  bosses  coins  revives  timeouts";
	table += campaign ? "  roster  gained\n" : "\n";
	for(const Row &row : rows)
	{
		// An empty row prints zeros rather than dividing by nothing.
		const double runs = std::max(1.0, static_cast<double>(row.runs));
		char line[200];
		int length = std::snprintf(line, sizeof line, "%5d  %4d  %4.0f  %8.1f  %5.1f  %6.1f  %5.0f  %7.2f  %8d", row.level,
			row.runs, 100.0 * row.wins / runs, Median(row.seconds), row.kills / runs, row.bosses / runs,
			row.coins / runs, row.revives / runs, row.timeouts);
		// snprintf returns the length it wanted to write, so a value of sizeof line or more means
		// the text was cut and there is no room to append.
		if(campaign && length > 0 && static_cast<size_t>(length) < sizeof line)
			std::snprintf(line + length, sizeof line - static_cast<size_t>(length), "  %6.1f  %6.0f",
				row.rosterLevels / runs, row.gained / runs);
		table += line;
		table += '\n';
	}
	return table;
}

std::string BalanceReport::Run(const engine::Settings &settings)
{
	return FormatTable("fresh save", FreshSave(settings), false) + "\n"
		+ FormatTable("levelled roster (one campaign per seed, levels in order)", LevelledRoster(settings), true);
}

} // namespace game
