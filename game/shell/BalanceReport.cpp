#include "game/shell/BalanceReport.h"

#include "engine/scene/MainLoop.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/roster/CharacterRoster.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdlib.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {

namespace {

constexpr int kFirstLevel = 1;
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
		std::vector<char> buffer(pattern.begin(), pattern.end());
		buffer.push_back('\0');
		if(mkdtemp(buffer.data()))
			path = buffer.data();
	}
	~CampaignFolder()
	{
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

// Start-up reaches the home well within this.
constexpr float kHomeSeconds = 10.f;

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
		// Through start-up to the home, where the roster's cards take in the worlds reached.
		engine::MainLoop(*engine).RunHeadless(kHomeSeconds, [] {
			return CanvasManager::Exists() && CanvasManager::Instance().IsPopupShow(GlobalUIInfo::GameplayMenu);
		});
		if(GameData::IsInstanceValid())
		{
			GameData &store = GameData::I();
			visit.emplace();
			visit->coinsBefore = store.Coin();
			if(spend)
				BalanceReport::SpendOnRoster(store);
			visit->coinsAfter = store.Coin();
			for(const CharacterData &character : store.ListCharacterData())
				visit->rosterLevels += character.level;
		}
	}
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	return visit;
}

// A row as one line of text, doubles in full precision, so that a row made in a child
// process adds up in the parent exactly as it would have in one process.
std::string Encode(const BalanceReport::Row &row)
{
	std::ostringstream out;
	out.precision(17);
	out << row.level << ' ' << row.runs << ' ' << row.wins << ' ' << row.timeouts << ' ' << row.kills << ' '
		<< row.bosses << ' ' << row.coins << ' ' << row.revives << ' ' << row.rosterLevels << ' ' << row.gained << ' '
		<< row.seconds.size();
	for(const double s : row.seconds)
		out << ' ' << s;
	out << '\n';
	return out.str();
}

bool DecodeInto(std::istream &in, BalanceReport::Row &into)
{
	BalanceReport::Row row;
	size_t count = 0;
	if(!(in >> row.level >> row.runs >> row.wins >> row.timeouts >> row.kills >> row.bosses >> row.coins >>
		   row.revives >> row.rosterLevels >> row.gained >> count) || row.level != into.level || count > 100000)
		return false;
	into.runs += row.runs;
	into.wins += row.wins;
	into.timeouts += row.timeouts;
	into.kills += row.kills;
	into.bosses += row.bosses;
	into.coins += row.coins;
	into.revives += row.revives;
	into.rosterLevels += row.rosterLevels;
	into.gained += row.gained;
	for(size_t i = 0; i < count; ++i)
	{
		double s = 0.0;
		if(!(in >> s))
			return false;
		into.seconds.push_back(s);
	}
	return true;
}

// How many runs go at once: every core, or SQUADFALL_BALANCE_JOBS when set (a shared
// machine may want fewer). The results never depend on it.
int Workers()
{
	if(const char *jobs = std::getenv("SQUADFALL_BALANCE_JOBS"))
	{
		const int n = std::atoi(jobs);
		if(n >= 1)
			return std::min(n, 256);
	}
	return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Runs work(0) .. work(count - 1), each in its own child process, several at once, and
// returns their texts in job order. An engine keeps process-wide services (the progress
// store, the event bus, the logs' once-only state), so two engines cannot share a process
// at the same time; a process each keeps every run exactly as it is alone. A job whose
// child fails returns nothing, and says so in the log.
std::vector<std::string> RunApart(int count, const std::function<std::string(int)> &work)
{
	std::vector<std::string> results(static_cast<size_t>(std::max(count, 0)));
	struct Child {
		pid_t pid = -1;
		int fd = -1;
		int job = 0;
	};
	std::vector<Child> running;
	const int workers = Workers();
	int next = 0;
	std::fflush(stdout);
	std::fflush(stderr);
	auto reap = [&](Child &child) {
		std::string &text = results[static_cast<size_t>(child.job)];
		char buffer[4096];
		for(;;)
		{
			const ssize_t n = read(child.fd, buffer, sizeof buffer);
			if(n > 0)
				text.append(buffer, static_cast<size_t>(n));
			else if(n < 0 && errno == EINTR)
				continue;
			else
				break;
		}
		close(child.fd);
		int status = 0;
		while(waitpid(child.pid, &status, 0) < 0 && errno == EINTR)
		{
		}
		if(!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		{
			engine::Log::Error("balance: run " + std::to_string(child.job) + " failed in its process");
			text.clear();
		}
	};
	while(next < count || !running.empty())
	{
		while(next < count && static_cast<int>(running.size()) < workers)
		{
			int pipeEnds[2];
			if(pipe(pipeEnds) != 0)
				break;
			const pid_t pid = fork();
			if(pid == 0)
			{
				close(pipeEnds[0]);
				const std::string text = work(next);
				size_t written = 0;
				while(written < text.size())
				{
					const ssize_t n = write(pipeEnds[1], text.data() + written, text.size() - written);
					if(n < 0 && errno == EINTR)
						continue;
					if(n <= 0)
						_exit(1);
					written += static_cast<size_t>(n);
				}
				close(pipeEnds[1]);
				std::fflush(stdout);
				std::fflush(stderr);
				_exit(0);
			}
			close(pipeEnds[1]);
			if(pid < 0)
			{
				close(pipeEnds[0]);
				break;
			}
			running.push_back({pid, pipeEnds[0], next++});
		}
		if(running.empty())
		{
			// No process could be made: what is left runs here, one after another.
			for(; next < count; ++next)
				results[static_cast<size_t>(next)] = work(next);
			break;
		}
		// Children finish in any order; reading the oldest first keeps it simple, and each
		// pipe holds what its child writes until it is read.
		reap(running.front());
		running.erase(running.begin());
	}
	return results;
}

void Merge(std::vector<BalanceReport::Row> &rows, const std::vector<std::string> &texts)
{
	for(const std::string &text : texts)
	{
		std::istringstream in(text);
		for(BalanceReport::Row &row : rows)
		{
			const std::streampos at = in.tellg();
			if(!DecodeInto(in, row))
			{
				in.clear();
				in.seekg(at);
			}
		}
	}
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
	const int seeds = std::max(settings.balanceSeeds, 0);
	// Job j is level j / seeds on the (j % seeds)-th seed: the order of a one-by-one run.
	const std::vector<std::string> texts = RunApart(static_cast<int>(rows.size()) * seeds, [&](int job) {
		Row row;
		row.level = kFirstLevel + job / seeds;
		row.Add(HeadlessRun::Play(LevelRun(settings, row.level, FirstSeed(settings) + job % seeds, {})));   // the save in memory
		return Encode(row);
	});
	Merge(rows, texts);
	return rows;
}

std::vector<BalanceReport::Row> BalanceReport::LevelledRoster(const engine::Settings &settings)
{
	std::vector<Row> rows = EmptyRows();
	// One campaign per seed, each in its own process; their rows add up in seed order.
	const std::vector<std::string> texts = RunApart(std::max(settings.balanceSeeds, 0), [&](int job) {
		const int seed = FirstSeed(settings) + job;
		std::vector<Row> campaign = EmptyRows();
		CampaignFolder folder;
		if(folder.path.empty())
		{
			engine::Log::Error("balance: no folder for the campaign's save");
			return std::string();
		}
		std::optional<int64_t> coinsAfterLastVisit;
		for(Row &row : campaign)
		{
			// The first level is played on the save as the app makes it; the spending
			// starts once a payout came in.
			const std::optional<RosterVisit> visit = VisitRoster(settings, folder.path, row.level > kFirstLevel);
			if(!visit)
				break;
			if(coinsAfterLastVisit)
				campaign[static_cast<size_t>(row.level - kFirstLevel - 1)].gained
					+= static_cast<double>(visit->coinsBefore - *coinsAfterLastVisit);
			coinsAfterLastVisit = visit->coinsAfter;
			row.rosterLevels += visit->rosterLevels;
			row.Add(HeadlessRun::Play(LevelRun(settings, row.level, seed, folder.path)));
		}
		// What the last level paid, read without spending it.
		if(const std::optional<RosterVisit> last = VisitRoster(settings, folder.path, false); last && coinsAfterLastVisit)
			campaign.back().gained += static_cast<double>(last->coinsBefore - *coinsAfterLastVisit);
		std::string text;
		for(const Row &row : campaign)
			text += Encode(row);
		return text;
	});
	Merge(rows, texts);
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
