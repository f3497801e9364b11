// The first play on a fresh save, played by the bot as a player would: every tutorial
// page is tapped through, and the level's missions and achievements move with it.
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/missions/MissionIngameManager.h"
#include "game/missions/TutorialPopup.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

engine::Settings FreshRun(int level, uint64_t seed)
{
	engine::Settings settings;
	settings.headless = true;
	settings.autoplay = true;
	settings.level = level;
	settings.seed = seed;
	settings.maxSeconds = 600.f;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	return settings;
}

// A fresh save opens on the first level, which plays as the guided first play: the bot
// taps each page away, walks to the marked spot, kills the three weak zombies, collects
// the teammate, does the mission with the button, takes a booster from the slot machine
// and clears the room. The win ends the first play.
TEST(MissionsScenario, AFreshSaveGoesThroughTheWholeTutorialToTheFirstWin)
{
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(FreshRun(1, 1), "");
	ASSERT_FALSE(game::GameData::I().JoystickTut());
	engine::MainLoop loop(*engine);
	std::set<int32_t> pages;
	bool missionPopup = false, slotMachine = false, pausedUnderSlotMachine = true, walked = false;
	int32_t lowestCount = 0;
	size_t squad = 0;
	int32_t missionsDone = 0;
	const int64_t frames = loop.RunHeadless(600.f, [&] {
		game::CanvasManager &stack = game::CanvasManager::Instance();
		if(game::TutorialPopup::showingPopup)
			if(auto *popup = dynamic_cast<game::TutorialPopup *>(stack.FindOpen(game::GlobalUIInfo::TutorialPopup)))
				pages.insert(popup->currenIndex);
		missionPopup |= stack.IsPopupShow(game::GlobalUIInfo::MissionIngamePopup);
		if(stack.IsPopupShow(game::GlobalUIInfo::SlotMachineBoosterItemPopup) && !stack.IsPopupShow(game::GlobalUIInfo::MissionIngamePopup))
		{
			slotMachine = true;
			pausedUnderSlotMachine &= engine->Time().TimeScale() == 0.f;
		}
		if(const game::GamePlayTutorial *tutorial = game::GamePlayTutorial::TryGet())
			walked |= tutorial->finishTutCount >= 1;
		if(const game::PhaseManager *phase = game::PhaseManager::TryGet(); phase && !phase->listRoomOfMap.empty())
			lowestCount = std::min(lowestCount, phase->listRoomOfMap.front()->remainZombieOfMap);
		if(const game::ZombieModeManager *level = game::ZombieModeManager::TryGet())
		{
			squad = std::max(squad, level->listPlayer.size());
			missionsDone = std::max(missionsDone, level->usedMissionCount);
		}
		return game::HeadlessRunFinished(*engine);
	});
	const game::HeadlessRun::Summary summary = game::HeadlessRun::Read(*engine, frames);
	EXPECT_EQ(summary.result, "win") << summary.ToJsonLine();
	EXPECT_TRUE(walked) << "the squad never reached the marked spot";
	for(int32_t page : {game::TutorialPopup::kPageStart, game::TutorialPopup::kPageZombies, game::TutorialPopup::kPageMission,
			game::TutorialPopup::kPageFight})
		EXPECT_TRUE(pages.count(page)) << "page " << page << " never shown";
	EXPECT_GE(squad, 2u) << "the tutorial's teammate never joined";
	EXPECT_TRUE(missionPopup) << "the mission was never completed";
	EXPECT_TRUE(slotMachine);
	EXPECT_TRUE(pausedUnderSlotMachine) << "the level ran under the slot machine";
	EXPECT_GE(lowestCount, 0) << "the room's zombie count went below zero";
	EXPECT_GE(missionsDone, 1);
	EXPECT_TRUE(game::GameData::I().JoystickTut());
	// The mission and the kills reached the achievements.
	const game::AchievementManager &achievements = game::AchievementManager::I();
	const int kills = achievements.FindAchievementIndex("03");
	const int missions = achievements.FindAchievementIndex("23");
	ASSERT_GE(kills, 0);
	ASSERT_GE(missions, 0);
	EXPECT_GT(achievements.States[static_cast<size_t>(kills)].Progress, 0.f);
	EXPECT_GE(achievements.States[static_cast<size_t>(missions)].Progress, 1.f);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

} // namespace
