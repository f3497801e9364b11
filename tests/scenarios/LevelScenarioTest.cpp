#include "support/AllocationCounter.h"
#include "support/TempFolder.h"

#include "game/data/GameData.h"
#include "game/framework/PoolingManager.h"
#include "game/level/GameplayMenu.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/shell/RunRecorder.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

namespace {

engine::Settings LevelRun(int level, uint64_t seed, float seconds = 600.f)
{
	engine::Settings settings;
	settings.headless = true;
	settings.autoplay = true;
	settings.level = level;
	settings.seed = seed;
	settings.maxSeconds = seconds;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	return settings;
}

// A run's invariants besides its result: nothing logged as an error, nothing handed
// back to the pool twice.
struct Watched {
	engine::LogCapture log;
	game::HeadlessRun::Summary summary;
	int doubleReleases = 0;

	void Play(const engine::Settings &settings)
	{
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, settings.saveDir);
		summary = game::HeadlessRun::Run(*engine);
		if(game::PoolingManager *pool = game::PoolingManager::TryGet())
			doubleReleases = pool->DoubleReleaseCount();
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}
};

TEST(LevelScenario, TheBotWinsTheFirstLevelOnAFreshSave)
{
	Watched run;
	run.Play(LevelRun(1, 1));
	EXPECT_EQ(run.summary.result, "win") << run.summary.ToJsonLine();
	EXPECT_GT(run.summary.kills, 0);
	EXPECT_GE(run.summary.alive, 1);
	EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(run.doubleReleases, 0);
}

TEST(LevelScenario, OneSeedPlaysTheSameGameTwice)
{
	Watched first, second;
	first.Play(LevelRun(2, 7, 60.f));
	second.Play(LevelRun(2, 7, 60.f));
	EXPECT_EQ(first.summary.ToJsonLine(), second.summary.ToJsonLine());
	EXPECT_GT(first.summary.frames, 0);
}

// Every shipped level comes to an end (won, or lost for good) well inside the time a
// player would give it.
class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, EndsInAWinOrALoss)
{
	Watched run;
	run.Play(LevelRun(GetParam(), 3));
	EXPECT_NE(run.summary.result, "timeout") << run.summary.ToJsonLine();
	EXPECT_EQ(run.summary.level, GetParam());
	// The bot takes the revive offer at most twice; more would be a run going on
	// through a replay, or a tap meant for a covered button pressing the offer.
	EXPECT_LE(run.summary.revives, 2) << run.summary.ToJsonLine();
	EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(run.doubleReleases, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(1, 10));

// The squad falls; the bot watches the revive ad and the level goes on with the member
// that fell last standing again.
TEST(LevelScenario, ALostLevelRevivedByAWatchedAdContinues)
{
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(LevelRun(1, 2), "");
	engine::MainLoop loop(*engine);
	loop.RunHeadless(8.f, [] {
		const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
		return level && level->isPlayGame && !level->listPlayerAlive.empty();
	});
	game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_NE(level, nullptr);
	ASSERT_TRUE(level->isPlayGame);
	const std::vector<game::CharacterZombieBase *> squad = level->listPlayerAlive;
	for(game::CharacterZombieBase *member : squad)
		member->Hit(1'000'000'000);
	loop.RunHeadless(1.f, {});
	EXPECT_TRUE(level->isLose);

	loop.RunHeadless(20.f, [&] { return !level->isLose; });
	EXPECT_FALSE(level->isLose);
	EXPECT_EQ(level->listPlayerAlive.size(), 1u);
	EXPECT_EQ(game::RunRecorder::Of(*engine)->Revives(), 1);
	engine.reset();
	engine::Services::ResetAll();
}

// Steady play allocates nothing per frame: a level well into its fight, each frame of
// ten game seconds counted, with the squad standing and shooting on its own and with
// the bot playing. Hits, deaths, coin drops and the tweens, clips, routines and calls
// they start reuse what earlier ones had; the pool holds, from the level's load, the
// zombies, bosses and coins its rooms can have out at once. Level 5 is a bonus level
// whose coin zombies shower coins on every hit; level 8 the largest map, with six kinds
// and five bosses.
struct SteadyCase {
	int level;
	bool bot;
	int64_t allowedTotal;
	int64_t allowedInAFrame;

	friend void PrintTo(const SteadyCase &c, std::ostream *out)
	{
		*out << "level " << c.level << (c.bot ? " with the bot" : " without the bot");
	}
};

class SteadyPlay : public testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyPlay, DoesNotAllocateEveryFrame)
{
	engine::Settings settings = LevelRun(GetParam().level, 1);
	settings.autoplay = GetParam().bot;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	engine::MainLoop loop(*engine);
	const auto finished = [&] { return game::HeadlessRunFinished(*engine); };
	loop.RunHeadless(20.f, finished);
	const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_NE(level, nullptr);
	ASSERT_TRUE(level->isPlayGame && !level->isWin);

	// Only frames of play count: a squad going down opens the revive popup, whose first
	// showing, ad and analytics reach the heap, and the frames until it is back in play
	// are left out.
	const auto inPlay = [&] { return level->isPlayGame && !level->isWin && !level->isLose; };
	// Nor do the few frames in which a room is cleared (its milestone is saved and sent),
	// play moves into another room (the HUD takes its schedule) or someone joins the
	// squad (a new member is made): events of a level, not of its frames.
	const auto milestones = [&] {
		size_t events = level->listPlayer.size() * 10000;
		if(const game::PhaseManager *phase = game::PhaseManager::TryGet())
		{
			events += static_cast<size_t>(phase->indexCurrentRoom) * 100;
			for(const game::RoomController *room : phase->listRoomOfMap)
				events += room && room->isWin ? 1 : 0;
		}
		return events;
	};
	const engine::Micros frame = engine->GetSettings().headlessFrameMicros;
	int64_t total = 0, worst = 0, frames = 0;
	for(int stepped = 0; frames < 500 && stepped < 1500 && !finished(); ++stepped)
	{
		const bool playing = inPlay();
		const size_t milestonesBefore = milestones();
		const int64_t before = test::AllocationCount();
		engine->StepFrame(frame);
		const int64_t made = test::AllocationCount() - before;
		if(!playing || !inPlay() || milestones() != milestonesBefore)
			continue;
		++frames;
		total += made;
		worst = std::max(worst, made);
	}
	EXPECT_GE(frames, 250);
	EXPECT_LE(total, GetParam().allowedTotal) << total << " in " << frames << " frames";
	EXPECT_LE(worst, GetParam().allowedInAFrame);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyPlay,
	testing::Values(SteadyCase{1, false, 0, 0}, SteadyCase{1, true, 0, 0}, SteadyCase{4, true, 0, 0},
		SteadyCase{5, true, 0, 0}, SteadyCase{8, true, 0, 0}),
	[](const testing::TestParamInfo<SteadyCase> &info) {
		return "Level" + std::to_string(info.param.level) + (info.param.bot ? "WithTheBot" : "WithoutTheBot");
	});

// A won level moves the save on to the next one, and a new start of the app finds it.
TEST(LevelScenario, TheProgressOfAWinIsSavedAndLoadsBack)
{
	test::TempFolder folder;
	engine::Settings settings = LevelRun(1, 1);
	settings.saveDir = folder.Path();
	Watched run;
	run.Play(settings);
	ASSERT_EQ(run.summary.result, "win") << run.summary.ToJsonLine();

	engine::Settings again = settings;
	again.level.reset();
	again.autoplay = false;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(again, folder.Path());
	engine->StepFrame(20'000);
	EXPECT_EQ(game::GameData::I().CurrentLevel(), 1);
	// The first play is over: the next start waits on the home face for Play.
	EXPECT_TRUE(game::GameData::I().JoystickTut());
	engine::MainLoop(*engine).RunHeadless(2.f, {});
	EXPECT_FALSE(game::GameplayMenu::isGamePlay);
	engine.reset();
	engine::Services::ResetAll();
}

} // namespace
