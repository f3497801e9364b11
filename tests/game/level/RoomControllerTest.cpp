#include "game/level/RoomController.h"

#include "LevelPlayRig.h"

#include "game/level/GroundPosSpawnZombieController.h"
#include "game/missions/MissionInLevelController.h"
#include "game/framework/BaseUIMenu.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/data/GameData.h"
#include "game/rewards/SlotMachineBoosterItemPopup.h"
#include "engine/ui/Button.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using game::NamePrefabPool;
using game::RoomController;
using game::ZombieInfo;
using game::ZombieType;
using test::LevelPlayRig;

TEST(RoomControllerTest, WeightedDrawTakesTheShareHoldingRAndNeverABoss)
{
	const std::vector<ZombieInfo> mix{{"boss", ZombieType::Boss, 1.f, 50.f}, {"a", ZombieType::Normal, 1.f, 1.f},
		{"b", ZombieType::SpeedZombie, 1.f, 3.f}};
	const std::vector<ZombieInfo> bossesOnly{{"boss", ZombieType::Boss, 1.f, 1.f}};
	const std::vector<ZombieInfo> noWeight{{"boss", ZombieType::Boss, 1.f, 0.f}, {"a", ZombieType::Normal, 1.f, 0.f}};
	struct Case {
		const std::vector<ZombieInfo> *mix;
		float r;
		std::optional<size_t> drawn;
	};
	const Case cases[] = {
		{&mix, 0.f, 1},          // the bottom of the range: the first non-boss entry
		{&mix, 0.2499f, 1},      // inside a's quarter
		{&mix, 0.25f, 2},        // the boundary belongs to the next share
		{&mix, 0.99f, 2},
		{&mix, 1.f, 1},          // r equal to the total draws nothing: the first zombie, not the boss
		{&bossesOnly, 0.5f, std::nullopt},
		{&noWeight, 0.5f, 1},
	};
	for(const Case &c : cases)
		EXPECT_EQ(RoomController::DrawIndex(*c.mix, c.r), c.drawn) << "r " << c.r;
}

TEST(RoomControllerTest, SeededDrawsFollowTheWeights)
{
	LevelPlayRig rig(7);
	game::WaveInfo wave = LevelPlayRig::Wave(10);
	wave.listZombieInfo = {{"a", ZombieType::Normal, 1.f, 70.f}, {"b", ZombieType::SpeedZombie, 1.f, 20.f},
		{"c", ZombieType::TankZombie, 1.f, 10.f}, {"boss", ZombieType::Boss, 1.f, 500.f}};
	rig.Load(LevelPlayRig::Arena({wave}));
	std::array<int, 3> counts{};
	constexpr int kDraws = 20000;
	for(int i = 0; i < kDraws; ++i)
	{
		const std::optional<ZombieInfo> info = rig.Room().GetInfoZombie();
		ASSERT_TRUE(info);
		ASSERT_NE(info->zombieType, ZombieType::Boss);
		++counts[info->nameZombie == "a" ? 0 : info->nameZombie == "b" ? 1 : 2];
	}
	EXPECT_NEAR(counts[0] / double(kDraws), 0.70, 0.015);
	EXPECT_NEAR(counts[1] / double(kDraws), 0.20, 0.015);
	EXPECT_NEAR(counts[2] / double(kDraws), 0.10, 0.015);
}

TEST(RoomControllerTest, NextBatchRespectsTheScheduleAndTheCap)
{
	LevelPlayRig rig;
	// Three waves of 25 kills: T = 75; y = 6, M = 15.
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(25), LevelPlayRig::Wave(25), LevelPlayRig::Wave(25)}));
	RoomController &room = rig.Room();
	struct Case {
		int killed, alive, expected;
	};
	const Case cases[] = {
		{0, 0, 0},                                // plenty of room: a random size
		{0, 8, 0},
		{0, 9, 6},                                // exactly M - y alive: a full batch
		{0, 10, RoomController::kBatchWait},      // above M - y: wait for deaths
		{70, 0, 5},                               // the last kills: exactly what the schedule lacks
		{70, 12, 3},                              // ... but no more than the cap allows
		{70, 15, RoomController::kBatchWait},
		{75, 0, RoomController::kBatchDone},
		{80, 0, RoomController::kBatchDone},      // more kills than the schedule never asks for a negative batch
	};
	for(const Case &c : cases)
	{
		room.killedZoombieCount = c.killed;
		room.currentZombieSpawnedOfRoom = c.alive;
		EXPECT_EQ(room.NextBatchSize(), c.expected) << "killed " << c.killed << " alive " << c.alive;
	}
}

TEST(RoomControllerTest, NearTheEndOfTheScheduleTheBatchIsWhatIsLacking)
{
	LevelPlayRig rig;
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(50)}));
	rig.Room().killedZoombieCount = 45;
	EXPECT_EQ(rig.Room().NextBatchSize(), 5);
}

TEST(RoomControllerTest, BatchesComeNearTheSquadAndNeverPassTheCapWhenNothingDies)
{
	LevelPlayRig rig;
	game::PhaseManager &phase = rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(500, {4.f, 6.f}, 15, 3.f)}));
	RoomController &room = rig.Room();
	room.SpawZombie(0);
	rig.world.RunSeconds(2.5);
	const int first = rig.Zombies();
	EXPECT_GE(first, 4);
	EXPECT_LE(first, 6);
	EXPECT_EQ(room.currentZombieSpawnedOfRoom, first);
	// The batch came out of a point of the squad's area, not the far one.
	ASSERT_TRUE(room.currentGroundSpawn.Live());
	EXPECT_LT(room.currentGroundSpawn.Live()->Position().x, 20.f);
	EXPECT_NE(room.currentGroundSpawn.Live(), phase.listGroundSpawnZombie[2]);
	int most = 0;
	for(int second = 0; second < 120; ++second)
	{
		rig.world.RunSeconds(1.0);
		most = std::max(most, rig.Zombies());
	}
	EXPECT_LE(most, 15);
	EXPECT_GE(most, 10);
	EXPECT_TRUE(room.isMaxingZombieOnMap);
	EXPECT_FALSE(room.IsBatchPending());
	// The first death that brings the room under M - y starts a batch at once.
	rig.Kill(room, rig.Zombies() - 9);
	EXPECT_TRUE(room.isMaxingZombieOnMap);
	rig.Kill(room, 1);
	EXPECT_TRUE(room.IsBatchPending());
	EXPECT_FALSE(room.isMaxingZombieOnMap);
	EXPECT_EQ(rig.world.ErrorCount(), 0);
}

TEST(RoomControllerTest, TheCoolDownRunsOnWhileTheGameIsPaused)
{
	LevelPlayRig rig;
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(500, {2.f, 2.f}, 15, 3.f)}));
	RoomController &room = rig.Room();
	room.SpawZombie(0);
	rig.world.RunSeconds(1.0);   // both zombies out (0.4 s apart)
	ASSERT_EQ(rig.Zombies(), 2);
	rig.world.Engine().Time().SetTimeScale(0.f);
	rig.world.RunRealSeconds(3.5);
	rig.world.Engine().Time().SetTimeScale(1.f);
	rig.world.Step();
	// The next batch started during the pause; its zombies come out in scaled time.
	EXPECT_TRUE(room.IsBatchPending());
	rig.world.RunSeconds(0.5);
	EXPECT_EQ(rig.Zombies(), 4);
}

// The reward screen after a boss, as a plain screen (the real one is the booster slot machine).
void RegisterRewardScreen(LevelPlayRig &rig)
{
	rig.world.Engine().GetTemplates().RegisterTemplate("Prefabs/UI/Popup/SlotMachineBoosterItemPopup",
		[](engine::GameObject &root, const engine::TemplateArgs &) { root.AddComponent<game::BaseUIMenu>(); });
}

TEST(RoomControllerTest, BossesComeAtKillThresholdsAndTheLastOneWins)
{
	LevelPlayRig rig;
	RegisterRewardScreen(rig);
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(5, {5.f, 5.f}, 15, 1000.f), LevelPlayRig::Wave(5, {5.f, 5.f}, 15, 1000.f)},
		{{game::BossType::Boss_1, 3.f, 1.f}, {game::BossType::Boss_3, 4.f, 2.f}}));
	RoomController &room = rig.Room();
	room.SpawZombie(0);
	EXPECT_EQ(room.zombieCountForBoss, 5);
	rig.world.RunSeconds(2.5);
	ASSERT_EQ(rig.Zombies(), 5);
	rig.Kill(room, 4);
	EXPECT_EQ(rig.Active(NamePrefabPool::Boss1), 0);
	rig.Kill(room, 1);
	// The fifth counted kill summons boss 1 and moves to wave 1.
	EXPECT_EQ(rig.Active(NamePrefabPool::Boss1), 1);
	EXPECT_FALSE(room.isBossDead);
	EXPECT_EQ(room.currentWave, 1);
	EXPECT_EQ(room.currentBossIndex, 1);
	EXPECT_EQ(room.zombieCountForBoss, 10);
	// Kills while a boss lives do not count.
	room.SpawZombie(2);
	rig.world.RunSeconds(1.0);
	rig.Kill(room, 2);
	EXPECT_EQ(room.killedZoombieCount, 5);
	// Boss 1 dies with the room not cleared: 0.5 s later the game is paused for the reward.
	rig.pool->DisableObject(rig.pool->FindPool(NamePrefabPool::Boss1)->listObject[0].Live());
	room.RemoveBossInList(nullptr);
	EXPECT_TRUE(room.isBossDead);
	EXPECT_EQ(rig.Posted(game::EventID::PauseGame), 0);
	rig.world.RunSeconds(0.45);
	EXPECT_EQ(rig.Posted(game::EventID::PauseGame), 0);
	rig.world.Step(5);   // game time stops once the pause is posted
	EXPECT_EQ(rig.Posted(game::EventID::PauseGame), 1);
	EXPECT_EQ(rig.world.Engine().Time().TimeScale(), 0.f);
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::ContinueGame);
	// Five more counted kills: boss 2; its death clears the room and posts Win.
	room.SpawZombie(5);
	rig.world.RunSeconds(2.5);
	rig.Kill(room, 5);
	EXPECT_EQ(rig.Active(NamePrefabPool::Boss3), 1);
	EXPECT_EQ(room.currentWave, 1);   // already the last wave
	EXPECT_FALSE(room.IsCleared());
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
	EXPECT_EQ(room.killedZoombieCount, 10);
	EXPECT_EQ(room.remainZombieOfMap, 1);
	EXPECT_EQ(room.currentBossIndex, 2);
	room.RemoveBossInList(nullptr);
	EXPECT_TRUE(room.isWin);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);
	// After a revive the spawner's check posts Win again for the cleared room.
	game::PhaseManager::Instance().RoomCheckWin();
	EXPECT_EQ(rig.Posted(game::EventID::Win), 2);
	rig.world.RunSeconds(1.0);
	EXPECT_EQ(rig.Posted(game::EventID::PauseGame), 1);
}

// Without the reward screen nothing would continue a paused level, so a boss's death
// does not pause it.
TEST(RoomControllerTest, ABossDeathOpensTheSlotMachineOverThePausedLevelUntilABoosterIsTaken)
{
	LevelPlayRig rig;
	game::GameData::I().SetJoystickTut(true);
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(5, {5.f, 5.f}, 15, 1000.f), LevelPlayRig::Wave(5, {5.f, 5.f}, 15, 1000.f)},
		{{game::BossType::Boss_1, 3.f, 1.f}, {game::BossType::Boss_3, 4.f, 2.f}}));
	RoomController &room = rig.Room();
	room.SpawZombie(0);
	rig.world.RunSeconds(2.5);
	rig.Kill(room, 5);
	ASSERT_EQ(rig.Active(NamePrefabPool::Boss1), 1);
	rig.pool->DisableObject(rig.pool->FindPool(NamePrefabPool::Boss1)->listObject[0].Live());
	room.RemoveBossInList(nullptr);
	rig.world.RunSeconds(0.45);
	rig.world.Step(5);
	EXPECT_EQ(rig.world.Engine().Time().TimeScale(), 0.f);
	const auto *machine = dynamic_cast<game::SlotMachineBoosterItemPopup *>(
		game::CanvasManager::Instance().FindOpen(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
	ASSERT_NE(machine, nullptr);
	rig.world.RunRealSeconds(6.0);
	ASSERT_TRUE(machine->AllReelsDone());
	machine->getFreeButton1->Click();
	rig.world.RunRealSeconds(8.0);
	EXPECT_FALSE(game::CanvasManager::Instance().IsPopupShow(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
	EXPECT_EQ(rig.world.Engine().Time().TimeScale(), 1.f);
}

TEST(RoomControllerTest, RoomWithoutBossesWinsWhenTheScheduleIsKilled)
{
	LevelPlayRig rig;
	rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(3, {3.f, 3.f}, 15, 1000.f)}));
	RoomController &room = rig.Room();
	room.SpawZombie(0);
	rig.world.RunSeconds(1.5);
	rig.Kill(room, 2);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
	rig.Kill(room, 1);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);
	EXPECT_EQ(room.remainZombieOfMap, 0);
}

TEST(RoomControllerTest, AnEmptyEasyScheduleReleasesNothing)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(5)});
	level.rooms[0].isEasyRoom = true;
	rig.Load(level);
	RoomController &room = rig.Room();
	EXPECT_EQ(room.totalZombieOfRoom, 0);
	EXPECT_EQ(room.CurrentWaveInfo(), nullptr);
	room.SpawZombie(0);
	rig.world.RunSeconds(5.0);
	EXPECT_EQ(rig.Zombies(), 0);
	EXPECT_FALSE(room.IsBatchPending());
	EXPECT_EQ(rig.world.ErrorCount(), 0);
}

TEST(RoomControllerTest, BonusRoomPoursZombiesInWithoutEverWinning)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(5, {3.f, 3.f}, 6, 1.f), LevelPlayRig::Wave(5, {4.f, 4.f}, 8, 1.f)});
	level.phaseManager.isLevelBonus = true;
	rig.Load(level);
	RoomController &room = rig.Room();
	EXPECT_EQ(room.maxZombieSpawnOfWave, 6);
	room.SpawZombieLevelBonus();
	rig.world.RunSeconds(10.0);
	// Wave 0 stops at its six; the loop waits at the cap.
	EXPECT_EQ(rig.Zombies(), 6);
	rig.Kill(room, 6, NamePrefabPool::ZombieNormal, true);
	// Six kills of wave 0 move on to the last wave.
	rig.world.RunSeconds(2.0);
	EXPECT_EQ(room.currentWave, 1);
	rig.world.RunSeconds(20.0);
	EXPECT_EQ(rig.Zombies(), 8);
	EXPECT_FALSE(room.IsBatchPending());
	// In the last wave at its cap, kills bring the loop back.
	rig.Kill(room, 3, NamePrefabPool::ZombieNormal, true);
	rig.world.RunSeconds(3.0);
	EXPECT_GT(rig.Zombies(), 5);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
	room.WinChecking();
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
}

TEST(RoomControllerTest, MissionsRotateAndAFinishedOneIsDropped)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(5)});
	level.rooms[0].listMissionInRoom = {{game::MissionType::Rescue, game::MissionIngameName::LampMedRoom, {3.f, 3.f}},
		{game::MissionType::Electronic, game::MissionIngameName::CameraSecurityRoom, {4.f, 3.f}}};
	rig.Load(level);
	RoomController &room = rig.Room();
	ASSERT_EQ(room.listMissionInRoom.size(), 2u);
	// The spots stand in the room, inert until the room activates one, 10 to 20 s later.
	EXPECT_FALSE(room.listMissionInRoom[0]->isMissionActivate);
	room.ActiveNextMission(false);
	game::MissionInLevelController *first = room.listMissionInRoom[static_cast<size_t>(room.currentMissionIndex)];
	rig.world.RunSeconds(9.5);
	EXPECT_FALSE(first->isMissionActivate);
	rig.world.RunSeconds(11.0);
	EXPECT_TRUE(first->isMissionActivate);
	room.HideWayPoint(true);
	EXPECT_FALSE(first->IsWaypointShown());
	room.HideWayPoint(false);
	EXPECT_TRUE(first->IsWaypointShown());
	room.ActiveNextMission(true);
	ASSERT_EQ(room.listMissionInRoom.size(), 1u);
	EXPECT_FALSE(first->isMissionActivate);
	rig.world.RunSeconds(20.5);
	EXPECT_TRUE(room.listMissionInRoom[0]->isMissionActivate);
	room.ActiveNextMission(true);
	EXPECT_TRUE(room.listMissionInRoom.empty());
	room.HideWayPoint(false);
}

TEST(RoomControllerTest, TutorialZombiesAreCountedLikeBatchZombies)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(30)});
	level.rooms[0].tutorialZombieGroundSpawn = 2;
	rig.Load(level);
	RoomController &room = rig.Room();
	bool done = false;
	room.SpawZombieTutorial([&] { done = true; });
	rig.world.RunSeconds(0.9);
	EXPECT_EQ(rig.Zombies(), 3);
	EXPECT_FALSE(done);
	rig.world.RunSeconds(1.0);
	EXPECT_TRUE(done);
	rig.Kill(room, 3);
	EXPECT_EQ(room.remainZombieOfMap, 0);
	EXPECT_EQ(room.currentZombieSpawnedOfRoom, 0);
}

TEST(RoomControllerTest, PoolKeysOfEveryKind)
{
	EXPECT_EQ(RoomController::GetNameZombiePooling(ZombieType::Boss), NamePrefabPool::Boss1);
	EXPECT_EQ(RoomController::GetNameZombiePooling(ZombieType::DogZombie), NamePrefabPool::ZombieNormal);
	EXPECT_EQ(RoomController::GetNameZombiePooling(ZombieType::AxitZombie), NamePrefabPool::ZombiePosion);
	EXPECT_EQ(RoomController::GetNameZombiePooling(ZombieType::CoinZombie), NamePrefabPool::ZombieCoin);
	EXPECT_EQ(RoomController::GetNameBossPooling(game::BossType::Boss_1), NamePrefabPool::Boss1);
	EXPECT_EQ(RoomController::GetNameBossPooling(game::BossType::Boss_12), NamePrefabPool::Boss12);
	EXPECT_EQ(RoomController::GetNameBossPooling(game::BossType::Boss_6), NamePrefabPool::Boss6);
}

} // namespace
