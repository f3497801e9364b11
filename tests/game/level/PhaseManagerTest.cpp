#include "game/level/PhaseManager.h"

#include "LevelPlayRig.h"
#include "support/StandInMember.h"

#include "engine/camera/Camera2D.h"
#include "engine/scene/Component.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/level/LevelFile.h"
#include "game/level/TriggerBlack.h"
#include "game/level/TriggerPlayerMoveNextRoomController.h"
#include "game/level/ZombieModeManager.h"

#include <gtest/gtest.h>

namespace {

#define ADD_FAILURE_IF_ERROR(line) EXPECT_NE((line).level, engine::LogLevel::Error) << (line).text

using game::NamePrefabPool;
using game::PhaseManager;
using test::LevelPlayRig;

TEST(PhaseManagerTest, AreaGridAndSpawnPointChoice)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10)});
	level.phaseManager.heightArea = 2;
	PhaseManager &phase = rig.Load(level);
	ASSERT_EQ(phase.listPartAreaMap.size(), 4u);
	// Numbered row by row from the bottom left.
	EXPECT_EQ(phase.listPartAreaMap[1].minPosOfPart, (engine::Vec2{20.f, 0.f}));
	EXPECT_EQ(phase.listPartAreaMap[2].minPosOfPart, (engine::Vec2{0.f, 10.f}));
	EXPECT_EQ(phase.listPartAreaMap[3].maxPosOfPart, (engine::Vec2{40.f, 20.f}));
	EXPECT_EQ(phase.listPartAreaMap[0].listPosSpawnZombieOfPart.size(), 2u);
	EXPECT_EQ(phase.listPartAreaMap[1].listPosSpawnZombieOfPart.size(), 1u);
	// Near the squad: only the two left points; a busy point is skipped.
	phase.listGroundSpawnZombie[0]->isWaitSpawn = true;
	for(int i = 0; i < 20; ++i)
		EXPECT_EQ(phase.GetPosSpawnZombieRandom(), phase.listGroundSpawnZombie[1]);
	// No free point in the squad's area: the level's nearest point, busy or not.
	phase.listGroundSpawnZombie[1]->isSpawning = true;
	EXPECT_EQ(phase.GetPosSpawnZombieRandom(), phase.listGroundSpawnZombie[0]);
}

TEST(PhaseManagerTest, StartGameRunsOnceAndInOrder)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(100, {3.f, 3.f}, 30, 1000.f)});
	level.phaseManager.listPosSpawnAirdrop = {{12.f, 12.f}};
	level.phaseManager.listPosSpawnSmallCoin = {{3.f, 3.f}, {4.f, 3.f}};
	PhaseManager &phase = rig.Load(level);
	phase.StartGame();
	phase.StartGame();
	EXPECT_TRUE(phase.IsGameStarted());
	// Small coins at once; the room's zombies 2 s later, one batch only.
	EXPECT_EQ(rig.Active(NamePrefabPool::SmallCoin), 2);
	rig.world.RunSeconds(1.9);
	EXPECT_EQ(rig.Zombies(), 0);
	rig.world.RunSeconds(2.0);
	EXPECT_EQ(rig.Zombies(), 3);
	// The teammate drop after 12 s with a small squad: the plane sets out with it.
	rig.world.RunSeconds(8.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::Plane), 0);
	rig.world.RunSeconds(0.3);
	EXPECT_EQ(rig.Active(NamePrefabPool::Plane), 1);
	EXPECT_EQ(phase.listPosSpawnHasTeamate.size(), 1u);
	// One supply crate, after 45 s.
	rig.world.RunSeconds(31.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 1);
	EXPECT_EQ(rig.Active(NamePrefabPool::Airdrop), 0);
	rig.world.RunSeconds(2.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::Airdrop), 1);
	rig.world.RunSeconds(60.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::Airdrop), 1);
	EXPECT_EQ(rig.Zombies(), 3);
	for(const auto &line : rig.world.Log().Lines())
		ADD_FAILURE_IF_ERROR(line);
}

TEST(PhaseManagerTest, TeamateDropsNeedAFreePointOtherThanTheLast)
{
	LevelPlayRig rig;
	PhaseManager &phase = rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(10)}));
	phase.SpawnTeamate(false);
	rig.world.RunSeconds(12.5);
	ASSERT_EQ(phase.listPosSpawnHasTeamate.size(), 1u);
	engine::Transform *first = phase.lateTransCollectTeamate;
	phase.SpawnTeamate(false);
	rig.world.RunSeconds(12.5);
	ASSERT_EQ(phase.listPosSpawnHasTeamate.size(), 2u);
	EXPECT_NE(phase.lateTransCollectTeamate, first);
	// Both points hold a teammate: no drop.
	phase.SpawnTeamate(false);
	rig.world.RunSeconds(30.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 2);
	// A pickup frees the first point: the next drop may use it, never the last one used.
	phase.RemoveHasPosSpawnTeamateTrans(first);
	phase.SpawnTeamate(false);
	rig.world.RunSeconds(12.5);
	EXPECT_EQ(phase.lateTransCollectTeamate, first);
}

TEST(PhaseManagerTest, TeamateCapFollowsTheUnlockedCharacters)
{
	LevelPlayRig rig;
	PhaseManager &phase = rig.Load(LevelPlayRig::Arena({LevelPlayRig::Wave(10)}));
	game::GameData &data = game::GameData::I();
	phase.CheckMaxCountSpawnCharacterTeamate();
	EXPECT_EQ(phase.maxCountCharacterTeamate, std::max(data.NumberCharaterUnlock() + 3, 5));
	for(int id = 0; data.NumberCharaterUnlock() < 4 && id < 10; ++id)
	{
		data.SetCharacterAvailable(id);
		data.UnlockCharacter(id);
	}
	ASSERT_EQ(data.NumberCharaterUnlock(), 4);
	phase.CheckMaxCountSpawnCharacterTeamate();
	EXPECT_EQ(phase.maxCountCharacterTeamate, 7);
}

TEST(PhaseManagerTest, BonusCountdownWinsAtZeroAndARevivePastItWinsAgain)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10, {2.f, 2.f}, 6, 2.f)});
	level.phaseManager.isLevelBonus = true;
	PhaseManager &phase = rig.Load(level);
	phase.StartGame();
	rig.world.RunSeconds(29.5);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
	EXPECT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 1.f);
	EXPECT_GT(rig.Zombies(), 0);
	// No teammate and no crate in a bonus level.
	EXPECT_EQ(rig.Active(NamePrefabPool::TeamateIngame), 0);
	rig.world.RunSeconds(1.0);
	EXPECT_TRUE(phase.isLevelBonusTimeup);
	EXPECT_EQ(rig.Posted(game::EventID::LevelBonusTimeup), 1);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);
	rig.world.RunSeconds(5.0);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);
	// The win check after a revive still ends a level whose time is up.
	phase.RoomCheckWin();
	EXPECT_EQ(rig.Posted(game::EventID::Win), 2);
}

// The level controller with one stand-in member, so that the squad can fall and stand up.
struct Squad {
	explicit Squad(LevelPlayRig &rig)
	{
		engine::Transform &centre = rig.world.Create("Central").GetTransform();
		zmm = &rig.world.Create("ZombieModeManager").AddComponent<game::ZombieModeManager>();
		zmm->centralPosCharacter = &centre;
		member = &rig.world.Create("Member").AddComponent<test::StandInMember>();
		zmm->AddPlayerToList(member);
	}
	void Fall()
	{
		zmm->RemovePlayerToList(member);
		game::EventDispatcher::I().PostEvent(member, game::EventID::PlayerDead, static_cast<game::CharacterZombieBase *>(member));
	}
	static bool Open(std::string_view id) { return game::CanvasManager::Instance().IsPopupShow(id); }

	game::ZombieModeManager *zmm = nullptr;
	test::StandInMember *member = nullptr;
};

PhaseManager &StartBonusLevel(LevelPlayRig &rig)
{
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10, {2.f, 2.f}, 6, 2.f)});
	level.phaseManager.isLevelBonus = true;
	PhaseManager &phase = rig.Load(level);
	phase.StartGame();
	return phase;
}

// Hand play: the bonus time ran out behind the revive offer, "TIME UP!" came over the lose
// popup, and a revive then ended the level a second time.
TEST(PhaseManagerTest, BonusTimeStandsWhileTheSquadIsDownAndGoesOnAfterARevive)
{
	LevelPlayRig rig;
	Squad squad(rig);
	PhaseManager &phase = StartBonusLevel(rig);
	// Half-way through the second that leaves 2 s, the squad falls.
	rig.world.RunSeconds(27.5);
	ASSERT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 3.f);
	squad.Fall();
	ASSERT_TRUE(squad.zmm->isLose);
	rig.world.RunSeconds(4.0);
	ASSERT_TRUE(Squad::Open(game::GlobalUIInfo::RevivePopup));
	EXPECT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 3.f) << "no time passes behind the revive offer";
	EXPECT_FALSE(phase.isLevelBonusTimeup);

	game::CanvasManager::Instance().PopAllLayer(game::eUILayer::Popup);
	squad.zmm->Revive();
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0) << "the time is not up, so the revive's win check ends nothing";
	// The broken second is finished with the half that was left, then the count goes on.
	rig.world.RunSeconds(0.4);
	EXPECT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 3.f);
	rig.world.RunSeconds(0.2);
	EXPECT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 2.f);
	rig.world.RunSeconds(2.0);
	EXPECT_TRUE(phase.isLevelBonusTimeup);
	EXPECT_EQ(rig.Posted(game::EventID::LevelBonusTimeup), 1);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);

	// The level ended by time: a fall during the hand-over is no loss and offers no revive.
	squad.Fall();
	EXPECT_FALSE(squad.zmm->isLose);
	rig.world.RunSeconds(3.5);
	EXPECT_TRUE(Squad::Open(game::GlobalUIInfo::WinPopup));
	EXPECT_FALSE(Squad::Open(game::GlobalUIInfo::RevivePopup));
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);
}

TEST(PhaseManagerTest, BonusTimeNeverRunsOutBehindTheLosePopup)
{
	LevelPlayRig rig;
	Squad squad(rig);
	PhaseManager &phase = StartBonusLevel(rig);
	rig.world.RunSeconds(28.0);
	squad.Fall();
	// The revive offer runs out and the lose popup stays up far past the time left.
	rig.world.RunSeconds(20.0);
	ASSERT_TRUE(Squad::Open(game::GlobalUIInfo::LosePopup));
	EXPECT_FLOAT_EQ(phase.currentTimePlayLevelBonus, 2.f);
	EXPECT_EQ(rig.Posted(game::EventID::LevelBonusTimeup), 0);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
}

TEST(PhaseManagerTest, DoorwayStartsTheNextRoomOnce)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(100, {2.f, 2.f}, 30, 1000.f)}, {}, 2);
	level.roomTriggers = {{1, {{14.f, 2.f}, {16.f, 8.f}}}};
	PhaseManager &phase = rig.Load(level);
	std::vector<game::TriggerPlayerMoveNextRoomController *> doors;
	rig.levelRoot->GetComponentsInChildren(doors, true);
	ASSERT_FALSE(doors.empty());
	game::TriggerPlayerMoveNextRoomController &door = *doors[0];
	EXPECT_EQ(door.idRoom, 1);
	// A zombie walking in does nothing; a squad member does.
	engine::GameObject &zombie = rig.world.Create("Zombie");
	zombie.SetTag("Enemy");
	engine::GameObject &member = rig.world.Create("Member");
	member.SetTag("Player");
	engine::Contact contact;
	contact.otherObject = &zombie;
	engine::ComponentHooks::TriggerEnter(door, contact);
	EXPECT_EQ(phase.indexCurrentRoom, 0);
	contact.otherObject = &member;
	engine::ComponentHooks::TriggerEnter(door, contact);
	EXPECT_EQ(phase.indexCurrentRoom, 1);
	EXPECT_FALSE(door.Owner().ActiveSelf());
	EXPECT_EQ(phase.spawnedRoom, std::vector<int32_t>{1});
	EXPECT_TRUE(rig.Room(1).IsBatchPending());
	rig.world.RunSeconds(1.0);
	EXPECT_EQ(rig.Zombies(), 2);
	// Entering again (another doorway to the same room) starts nothing more.
	phase.SetNextRoom(1);
	rig.world.RunSeconds(1.0);
	EXPECT_EQ(rig.Zombies(), 2);
	EXPECT_EQ(rig.Room(0).currentZombieSpawnedOfRoom, 0);
}

TEST(PhaseManagerTest, DarkCoverFadesFastUnderTheSquadAndSlowlyBack)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10)});
	level.darkCovers = {{{{20.f, 0.f}, {40.f, 20.f}}}};
	rig.Load(level);
	std::vector<game::TriggerBlack *> covers;
	rig.levelRoot->GetComponentsInChildren(covers, true);
	ASSERT_EQ(covers.size(), 1u);
	game::TriggerBlack &cover = *covers[0];
	int entered = 0;
	cover.onEnter.push_back([&] { ++entered; });
	engine::GameObject &member = rig.world.Create("Member");
	member.SetTag("Player");
	engine::Contact contact;
	contact.otherObject = &member;
	engine::ComponentHooks::TriggerEnter(cover, contact);
	EXPECT_EQ(entered, 1);
	rig.world.RunSeconds(0.12);
	EXPECT_FLOAT_EQ(cover.Alpha(), 0.f);
	engine::ComponentHooks::TriggerExit(cover, contact);
	rig.world.RunSeconds(1.0);
	EXPECT_NEAR(cover.Alpha(), 0.5f, 0.03f);
	rig.world.RunSeconds(1.1);
	EXPECT_FLOAT_EQ(cover.Alpha(), 1.f);
}

TEST(PhaseManagerTest, SmallCoinWaitsUntilItsPointIsOffScreen)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10)});
	level.phaseManager.listPosSpawnSmallCoin = {{5.f, 5.f}};
	PhaseManager &phase = rig.Load(level);
	engine::GameObject &cameraObject = rig.world.Create("Camera");
	cameraObject.GetTransform().SetPosition(engine::Vec2{5.f, 5.f});
	cameraObject.AddComponent<engine::Camera2D>(5.f);
	rig.world.Step();
	phase.RespawnSmallCoin(phase.listPosSpawnSmallCoin[0]);
	rig.world.RunSeconds(20.0);
	EXPECT_EQ(rig.Active(NamePrefabPool::SmallCoin), 0);
	cameraObject.GetTransform().SetPosition(engine::Vec2{30.f, 15.f});
	rig.world.RunSeconds(0.1);
	EXPECT_EQ(rig.Active(NamePrefabPool::SmallCoin), 1);
}

TEST(PhaseManagerTest, IdleZombiesOfTheHomeScreenStayBounded)
{
	LevelPlayRig rig;
	game::GameData::I().SetJoystickTut(true);
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(10)});
	level.phaseManager.listZombieInfoHomeIdle = {{"idle", game::ZombieType::Normal, 1.f, 1.f}};
	PhaseManager &phase = rig.Load(level);
	int most = 0;
	for(int i = 0; i < 600; ++i)
	{
		rig.world.RunSeconds(1.0);
		most = std::max(most, rig.Zombies());
	}
	EXPECT_EQ(most, PhaseManager::kMaxIdleZombies);
	phase.StopSpawnZombieIdleInHome();
	rig.Kill(rig.Room(), 0);
	EXPECT_EQ(phase.IdleZombiesAlive(), PhaseManager::kMaxIdleZombies);
}

} // namespace

namespace {

TEST(PhaseManagerTest, EveryShippedLevelBuildsAndPlaysAMinuteWithoutAStuckChain)
{
	for(int number = 1; number <= 9; ++number)
	{
		LevelPlayRig rig(static_cast<uint64_t>(number));
		game::GameData::I().SetJoystickTut(true);   // play after the first-play tutorial
		const auto result = game::LevelFile::ReadAsset(number);
		ASSERT_TRUE(result.level) << "level " << number << ": " << (result.errors.empty() ? "" : result.errors[0]);
		PhaseManager &phase = rig.Load(*result.level);
		ASSERT_EQ(phase.listRoomOfMap.size(), result.level->rooms.size()) << number;
		EXPECT_EQ(phase.listGroundSpawnZombie.size(), result.level->phaseManager.listGroundSpawnZombie.size());
		EXPECT_EQ(phase.isLevelBonus, game::LevelFile::IsBonusNumber(number));
		phase.StopSpawnZombieIdleInHome();   // as the menu's Play does
		phase.StartGame();
		// A scripted squad: every five seconds it kills what stands.
		for(int second = 0; second < 60; second += 5)
		{
			rig.world.RunSeconds(5.0);
			for(game::NamePrefabPool kind : LevelPlayRig::kZombieKinds)
				rig.Kill(rig.Room(), rig.Active(kind), kind, phase.isLevelBonus);
		}
		game::RoomController &room = rig.Room();
		EXPECT_GT(room.killedZoombieCount, 0) << "level " << number;
		EXPECT_GE(room.remainZombieOfMap, 0) << "level " << number;
		// The chain is alive: a batch is under way or the room waits for its cap or is done.
		EXPECT_TRUE(room.IsBatchPending() || room.isMaxingZombieOnMap || room.IsCleared() || phase.isLevelBonus) << "level " << number;
		for(const auto &line : rig.world.Log().Lines())
			ADD_FAILURE_IF_ERROR(line) << " level " << number;
	}
}

} // namespace

namespace {

// A level is won in its last room: an earlier room, once cleared, marks the doorway of the
// next room not yet entered and posts no Win; the last room's win is checked again after a
// revive whichever room the squad stands in, since a Win that came while the squad was
// down was ignored.
TEST(PhaseManagerTest, TheLevelIsWonInItsLastRoomAndEarlierRoomsShowTheWayOn)
{
	LevelPlayRig rig;
	game::LevelData level = LevelPlayRig::Arena({LevelPlayRig::Wave(2, {2.f, 2.f}, 6, 1000.f)}, {}, 3);
	level.roomTriggers = {{1, {{14.f, 2.f}, {16.f, 8.f}}}, {2, {{24.f, 2.f}, {26.f, 8.f}}}};
	PhaseManager &phase = rig.Load(level);
	ASSERT_EQ(phase.listRoomTrigger.size(), 2u);
	game::TriggerPlayerMoveNextRoomController &toHall = *phase.listRoomTrigger[0];
	game::TriggerPlayerMoveNextRoomController &toLast = *phase.listRoomTrigger[1];
	EXPECT_FALSE(toHall.IsWayPointShown());

	rig.Room(0).SpawZombie(0);
	rig.world.RunSeconds(1.0);
	rig.Kill(rig.Room(0), 2);
	EXPECT_TRUE(rig.Room(0).isWin);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 0);
	EXPECT_TRUE(toHall.IsWayPointShown());
	EXPECT_FALSE(toLast.IsWayPointShown());

	// The squad goes straight on into the last room and clears it: the level is won.
	phase.SetNextRoom(2);
	rig.world.RunSeconds(1.0);
	rig.Kill(rig.Room(2), 2);
	EXPECT_EQ(rig.Posted(game::EventID::Win), 1);

	// Back in the middle room when the squad stands up again, the level still ends.
	phase.SetNextRoom(1);
	phase.RoomCheckWin();
	EXPECT_EQ(rig.Posted(game::EventID::Win), 2);
}

} // namespace
