/*
 * Follows the three saved progress counters through wins, skips, choices from the list and level
 * loads. The counters number levels from 0, while asset names and labels start at 1, so
 * CurrentLevel 2 is Levels/Level_3; -1 stands for none so far. The rules of LevelSequence are
 * tested on plain values or on the game data alone. The LevelZombieManager tests set the counters,
 * run a world and compare which level was built and what the load did to the counters and the
 * pool.
 */
#include "game/level/LevelSequence.h"
#include "game/level/LevelZombieManager.h"

#include "game/framework/PoolingManager.h"
#include "game/level/LevelFile.h"

#include "support/GameTestWorld.h"
#include "support/TempFolder.h"

#include "engine/data/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/data/GameData.h"
#include "game/shell/GamePlayScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Counters = game::LevelSequence::Counters;

// Writes the saved fields directly, past the rules under test, so a case can start from any state.
void SetCounters(game::GameData &data, Counters c)
{
	data.Data.CurrentLevel = c.CurrentLevel;
	data.Data.LevelUnlocked = c.LevelUnlocked;
	data.Data.LevelBonusPlayed = c.LevelBonusPlayed;
}

Counters Read(const game::GameData &data) { return {data.CurrentLevel(), data.LevelUnlocked(), data.LevelBonusPlayed()}; }

void ExpectCounters(const Counters &got, const Counters &want, const char *what)
{
	EXPECT_EQ(got.CurrentLevel, want.CurrentLevel) << what;
	EXPECT_EQ(got.LevelUnlocked, want.LevelUnlocked) << what;
	EXPECT_EQ(got.LevelBonusPlayed, want.LevelBonusPlayed) << what;
}

} // namespace

TEST(LevelSequence, AdvanceAfterAWin)
{
	test::GameTestWorld world;
	game::GameData &data = game::GameData::I();
	// Even counters above 0 are bonus levels. A win at 1 goes to bonus 2 while it is unplayed, but
	// to 3 once LevelBonusPlayed is 2. Winning a bonus records its number, and 8 is the end, so
	// the counter stays there.
	const struct {
		const char *name;
		Counters before;
		Counters after;
	} cases[] = {
		{"level 1 to the bonus level", {1, 1, -1}, {2, 1, -1}},
		{"a won bonus is marked", {2, 2, -1}, {3, 2, 2}},
		{"an old level skips the bonus already won", {1, 2, 2}, {3, 2, 2}},
		{"the last level stays the last", {8, 8, 6}, {8, 8, 8}},
		{"a replayed bonus goes past itself", {3, 4, 4}, {5, 4, 4}},
	};
	for(const auto &c : cases)
	{
		SetCounters(data, c.before);
		game::LevelSequence::AdvanceAfterWin(data);
		ExpectCounters(Read(data), c.after, c.name);
	}
}

TEST(LevelSequence, WorldSelectorSkipAndLevelList)
{
	using game::LevelSequence;
	EXPECT_EQ(LevelSequence::WorldForwardLevel({1, 3, 2}), 3) << "over a bonus already won";
	EXPECT_EQ(LevelSequence::WorldForwardLevel({1, 3, -1}), 2);
	EXPECT_EQ(LevelSequence::WorldForwardLevel({2, 3, 4}), 3) << "even levels step by one";
	EXPECT_EQ(LevelSequence::WorldBackLevel({5, 5, 4}), 3);
	EXPECT_EQ(LevelSequence::WorldBackLevel({3, 5, 2}), 1) << "back over the bonus already won";
	EXPECT_EQ(LevelSequence::WorldBackLevel({2, 5, 2}), 1) << "even levels step by one";
	EXPECT_EQ(LevelSequence::WorldBackLevel({5, 5, -1}), 4);
	// The list shows numbers from 1 while the unlocked counter starts at 0: entry 3 is counter 2
	// and open, entry 4 is counter 3 and closed.
	EXPECT_TRUE(LevelSequence::CanPlayListedLevel(3, 2));
	EXPECT_FALSE(LevelSequence::CanPlayListedLevel(4, 2));
	EXPECT_TRUE(LevelSequence::IsBonusLevel(2));
	EXPECT_FALSE(LevelSequence::IsBonusLevel(0));
	EXPECT_FALSE(LevelSequence::IsBonusLevel(3));

	test::GameTestWorld world;
	game::GameData &data = game::GameData::I();
	SetCounters(data, {1, 1, -1});
	// Unlike a win, a skip raises LevelUnlocked as well, which opens list entry 3 but not entry 5.
	LevelSequence::SkipLevel(data);
	ExpectCounters(Read(data), {2, 2, -1}, "skip");
	EXPECT_FALSE(LevelSequence::ChooseListedLevel(data, 5));
	EXPECT_TRUE(LevelSequence::ChooseListedLevel(data, 3));
	EXPECT_EQ(data.CurrentLevel(), 2);
}

TEST(LevelZombieManager, LoadShowsTheLevelAndKeepsTheCountersInStep)
{
	// The asset is the old CurrentLevel plus 1, even where the load changes the counter. Replaying
	// bonus 4 at the frontier shows Level_5 but stores 3; a win then steps from 3 over the played
	// bonus to 5, as AdvanceAfterWin does for {3, 4, 4}. On the first start LevelUnlocked rises
	// from -1 to 0.
	const struct {
		const char *name;
		Counters before;
		int32_t asset;
		Counters after;
	} cases[] = {
		{"first start", {0, -1, -1}, 1, {0, 0, -1}},
		{"a replayed bonus at the frontier counts as the level before", {4, 4, 4}, 5, {3, 4, 4}},
		{"after the last level", {8, 8, 8}, 9, {7, 8, 8}},
		{"a level already started", {2, 5, -1}, 3, {2, 5, -1}},
	};
	for(const auto &c : cases)
	{
		test::GameTestWorld world;
		game::GameData &data = game::GameData::I();
		SetCounters(data, c.before);
		auto &manager = world.Create("LevelZombieManager").AddComponent<game::LevelZombieManager>();
		world.Step();
		EXPECT_EQ(manager.BuiltLevelNumber(), c.asset) << c.name;
		EXPECT_EQ(manager.linkLevel, "Levels/Level_" + std::to_string(c.asset)) << c.name;
		ASSERT_NE(manager.ObjLevel.Get(), nullptr) << c.name;
		ExpectCounters(Read(data), c.after, c.name);
	}
}

// Hand play: with the asked level's file missing, a lower level was played under a home
// face that named the asked one.
TEST(LevelZombieManager, AFallbackLevelIsTheOneTheHomeFaceNamesAndTheSaveStays)
{
	// With Level_3 missing, Level_2 is built and named, yet CurrentLevel stays 2 and LevelUnlocked
	// stays 1: the asked level was not started, so it does not count as unlocked.
	const struct {
		const char *name;
		bool missing;       // Levels/Level_3 is not among the assets
		int32_t built;
		const char *label;
		Counters after;
	} cases[] = {
		{"the asked level reads", false, 3, "Level: 3", {2, 2, -1}},
		{"the asked level is missing", true, 2, "Level: 2", {2, 1, -1}},
	};
	for(const auto &c : cases)
	{
		// Each pass works on its own copy of the assets, so removing a level file leaves the real
		// ones untouched.
		test::TempFolder assets;
		std::filesystem::copy(SQUADFALL_TEST_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
		if(c.missing)
			std::filesystem::remove(assets.Path() + "/Levels/Level_3.json");
		test::GameTestWorld world;
		engine::Resources::SetRoot(assets.Path());
		game::GameData &data = game::GameData::I();
		data.SetJoystickTut(true);
		// Level 3 is started for the first time: a normal start counts it as unlocked.
		SetCounters(data, {2, 1, -1});
		world.Engine().Scenes().LoadSceneNow(std::string(game::GamePlayScene::kName));
		world.RunRealSeconds(1.0);
		ASSERT_TRUE(game::LevelZombieManager::Exists()) << c.name;
		EXPECT_EQ(game::LevelZombieManager::Instance().BuiltLevelNumber(), c.built) << c.name;
		const engine::UiSystem &ui = *world.Engine().FindSystem<engine::UiSystem>();
		ASSERT_TRUE(ui.IsVisible("GameplayMenu/levelText")) << c.name;
		EXPECT_EQ(ui.TextOf("GameplayMenu/levelText"), c.label) << c.name;
		ExpectCounters(Read(data), c.after, c.name);
		// The copy belongs to this pass, so the root must not go on pointing at it.
		engine::Resources::SetRoot(SQUADFALL_TEST_ASSETS);
	}
}

// A level's load fills the pool with what its rooms can have out at once, so that no
// zombie, boss or coin is made in the middle of a fight: level 8 summons five bosses
// and six kinds of zombie.
TEST(LevelZombieManager, LoadFillsThePoolForTheLevelsRooms)
{
	test::GameTestWorld world;
	game::GameData &data = game::GameData::I();
	// Counter 7 stands for Levels/Level_8.
	SetCounters(data, {7, 7, 7});
	auto &pool = world.Create("Pool").AddComponent<game::PoolingManager>();
	auto &manager = world.Create("LevelZombieManager").AddComponent<game::LevelZombieManager>();
	world.Step();
	ASSERT_EQ(manager.BuiltLevelNumber(), 8);
	for(const game::NamePrefabPool boss : {game::NamePrefabPool::Boss8, game::NamePrefabPool::Boss9,
			game::NamePrefabPool::Boss10, game::NamePrefabPool::Boss11, game::NamePrefabPool::Boss12})
		EXPECT_GE(pool.TotalInstances(boss), 1) << static_cast<int>(boss);
	EXPECT_EQ(pool.TotalInstances(game::NamePrefabPool::Boss1), 0);   // not in this level
	// A const reference bound to a member of the returned temporary keeps the whole result alive
	// until the test ends.
	const std::optional<game::LevelData> &level = game::LevelFile::ReadAsset(8).level;
	ASSERT_TRUE(level);
	int rooms = 0;
	// Counts the rooms that have waves; the pool must hold at least one of each kind checked below
	// per such room.
	for(const game::RoomInfo &room : level->rooms)
		rooms += !room.listWaveInfo.empty();
	for(const game::NamePrefabPool kind : {game::NamePrefabPool::ZombieNormal, game::NamePrefabPool::ZombieTank,
			game::NamePrefabPool::ZombieJump})
	{
		EXPECT_GE(pool.TotalInstances(kind), rooms) << static_cast<int>(kind);
		// Filling must not put anything into play: the instances wait inactive.
		EXPECT_EQ(pool.ActiveInstances(kind), 0) << static_cast<int>(kind);
	}
	EXPECT_GT(pool.TotalInstances(game::NamePrefabPool::CoinIngame), pool.TotalInstances(game::NamePrefabPool::ZombieNormal));
}
