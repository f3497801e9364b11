// What a player notices of whole levels played by the built-in bot from a fresh save:
// how each level ends and how long it takes, which bosses came, who joined the squad and
// what reached the coin balance.

#include "game/data/GameData.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

#include "scenarios/ScenarioRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A fresh save's run of one level with the bot.
engine::Settings FreshRun(int level, uint64_t seed) { return test::LevelRun(level, seed); }

// One whole run, watched as a player would: the squad's members over the run and the
// coin balance before and after.
struct Outcome {
	game::HeadlessRun::Summary summary;
	int startSquad = 0;
	int joined = 0;
	int64_t coinsCredited = 0;
	bool lastRoomEntered = false;
	int bossesOfLastRoom = 0;
	bool bonus = false;

	friend std::ostream &operator<<(std::ostream &out, const Outcome &o)
	{
		return out << o.summary.ToJsonLine() << " joined " << o.joined << " credited " << o.coinsCredited;
	}
};

Outcome Play(const engine::Settings &settings)
{
	Outcome outcome;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	const int64_t coinsBefore = game::GameData::I().Coin();
	std::vector<const game::CharacterZombieBase *> members;
	size_t lastSize = 0;
	engine::MainLoop loop(*engine);
	const int64_t frames = loop.RunHeadless(settings.maxSeconds, [&] {
		if(const game::ZombieModeManager *level = game::ZombieModeManager::TryGet(); level && level->isPlayGame)
		{
			if(outcome.startSquad == 0)
				outcome.startSquad = static_cast<int>(level->listPlayer.size());
			if(level->listPlayer.size() != lastSize)
			{
				lastSize = level->listPlayer.size();
				for(const game::CharacterZombieBase *member : level->listPlayer)
					if(std::find(members.begin(), members.end(), member) == members.end())
						members.push_back(member);
			}
		}
		if(const game::PhaseManager *phase = game::PhaseManager::TryGet(); phase && !phase->listRoomOfMap.empty())
		{
			outcome.bonus = phase->isLevelBonus;
			outcome.lastRoomEntered = outcome.lastRoomEntered || phase->indexCurrentRoom + 1 == static_cast<int32_t>(phase->listRoomOfMap.size());
			outcome.bossesOfLastRoom = static_cast<int>(phase->listRoomOfMap.back()->listBossInfor.size());
		}
		return game::HeadlessRunFinished(*engine);
	});
	outcome.summary = game::HeadlessRun::Read(*engine, frames);
	outcome.joined = static_cast<int>(members.size()) - outcome.startSquad;
	outcome.coinsCredited = game::GameData::I().Coin() - coinsBefore;
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	return outcome;
}

// Each row: a level, a seed and what the player should see of it.
struct Case {
	int level;
	uint64_t seed;
	const char *result;     // "win", or null: won or lost, but over
	double fromSeconds;     // a won run's length lies in [fromSeconds, toSeconds]
	double toSeconds;
	int minJoined;          // teammates who came and joined

	friend void PrintTo(const Case &c, std::ostream *out) { *out << "level " << c.level << " seed " << c.seed; }
};

class LevelOutcome : public testing::TestWithParam<Case> {};

TEST_P(LevelOutcome, IsWhatThePlayerSees)
{
	const Case &c = GetParam();
	const Outcome o = Play(FreshRun(c.level, c.seed));
	EXPECT_EQ(o.summary.level, c.level) << o;
	// Every level ends: won, or lost once the revives are spent; never still going.
	if(c.result)
		EXPECT_EQ(o.summary.result, c.result) << o;
	else
		EXPECT_TRUE(o.summary.result == "win" || o.summary.result == "lose") << o;
	EXPECT_LE(o.summary.seconds, 420.0) << o;
	EXPECT_GE(o.startSquad, 1) << o;
	if(o.summary.result == "win")
	{
		EXPECT_GE(o.summary.seconds, c.fromSeconds) << o;
		EXPECT_LE(o.summary.seconds, c.toSeconds) << o;
		EXPECT_GE(o.joined, c.minJoined) << o;
	}
	if(o.summary.result == "win" && !o.bonus)
	{
		// A level is won in its last room, after the bosses that wait there.
		EXPECT_TRUE(o.lastRoomEntered) << o;
		EXPECT_GE(o.summary.bosses, o.bossesOfLastRoom) << o;
		EXPECT_GE(o.bossesOfLastRoom, 1) << o;
	}
	// What the run picked up reaches the balance after a win, all of it (the bot also
	// takes the ad that multiplies it); a lost run takes nothing away.
	if(o.summary.result == "win")
	{
		EXPECT_GT(o.summary.coins, 0) << o;
		EXPECT_GE(o.coinsCredited, o.summary.coins) << o;
	}
	else
		EXPECT_GE(o.coinsCredited, 0) << o;
}

// Bonus levels (3, 5, 7, 9) are won when their time runs out (the run also counts the
// menu and the start before it, and the revive offers, during which the time stands);
// the normal ones in their last room within a few minutes, with teammates joining.
INSTANTIATE_TEST_SUITE_P(Campaign, LevelOutcome,
	testing::Values(
		Case{1, 1, "win", 60, 300, 1}, Case{1, 2, "win", 60, 300, 1},
		Case{2, 1, nullptr, 60, 300, 1}, Case{2, 2, nullptr, 60, 300, 1},
		Case{3, 1, nullptr, 37, 90, 0},
		Case{4, 1, nullptr, 90, 400, 1}, Case{4, 2, nullptr, 90, 400, 1},
		Case{5, 1, nullptr, 42, 95, 0},
		Case{6, 1, nullptr, 90, 360, 1},
		Case{7, 1, nullptr, 47, 100, 0},
		Case{8, 1, nullptr, 90, 400, 1}, Case{8, 2, nullptr, 90, 400, 1},
		Case{9, 1, nullptr, 52, 105, 0}),
	[](const testing::TestParamInfo<Case> &info) {
		return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed);
	});

// A fresh save owns one character: the first teammate the plane drops joins when a member
// walks into it, and its drop point is free again.
TEST(LevelOutcomeTeamate, TheDroppedTeammateJoinsTheSquadOfAFreshSave)
{
	engine::Settings settings = FreshRun(2, 1);
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	engine::MainLoop loop(*engine);
	const auto dropped = [] {
		const game::PhaseManager *phase = game::PhaseManager::TryGet();
		const engine::GameObject *drop = phase ? phase->LastDrop().Live() : nullptr;
		return drop && drop->ActiveInHierarchy();
	};
	loop.RunHeadless(60.f, dropped);
	ASSERT_TRUE(dropped());
	game::ZombieModeManager &level = game::ZombieModeManager::Instance();
	game::PhaseManager &phase = game::PhaseManager::Instance();
	const size_t squad = level.listPlayer.size();
	ASSERT_EQ(squad, 1u);
	EXPECT_EQ(phase.listPosSpawnHasTeamate.size(), 1u);
	const int32_t carried = phase.LastDropCharacterId();

	loop.RunHeadless(90.f, [&] { return !dropped() || level.isLose; });
	ASSERT_FALSE(dropped()) << "the bot never reached the teammate";
	ASSERT_EQ(level.listPlayer.size(), squad + 1);
	const game::CharacterZombieBase *joined = level.listPlayer.back();
	ASSERT_NE(joined->config, nullptr);
	EXPECT_EQ(joined->config->id, carried);
	EXPECT_FALSE(joined->isDead);
	// The point holds no teammate now; the next drop may use it again.
	EXPECT_TRUE(phase.listPosSpawnHasTeamate.empty());
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

// A character unlocked while a level runs joins the squad; one the level started with
// does not come twice.
TEST(LevelOutcomeTeamate, ACharacterUnlockedDuringALevelJoinsOnce)
{
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(FreshRun(2, 1), "");
	engine::MainLoop loop(*engine);
	loop.RunHeadless(10.f, [] {
		const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
		return level && level->isPlayGame;
	});
	game::ZombieModeManager &level = game::ZombieModeManager::Instance();
	ASSERT_EQ(level.listPlayer.size(), 1u);
	game::GameData &store = game::GameData::I();
	const int owned = store.NumberCharaterUnlock();
	ASSERT_TRUE(store.spawnCharacterInLevel);
	store.UnlockAllCharacter();
	const size_t added = static_cast<size_t>(store.NumberCharaterUnlock() - owned);
	EXPECT_GT(added, 0u);
	EXPECT_EQ(level.listPlayer.size(), 1u + added);
	engine.reset();
	// The level is gone: an unlock now adds nobody and reaches no freed object.
	EXPECT_FALSE(game::GameData::IsInstanceValid() && game::GameData::I().spawnCharacterInLevel);
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

} // namespace
