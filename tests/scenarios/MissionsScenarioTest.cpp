// The first play on a fresh save, played by the bot as a player would: every tutorial
// page is tapped through, and the level's missions and achievements move with it.
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/level/ZombieModeManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/AchievementPopup.h"
#include "game/missions/UIAchievement.h"
#include "game/rewards/AddItemEffectManager.h"
#include "scenarios/ScenarioRun.h"
#include "support/TempFolder.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/missions/MissionIngameManager.h"
#include "game/missions/MissionIngamePopup.h"
#include "game/missions/MissionInLevelController.h"
#include "game/missions/TutorialPopup.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// A fresh save's run of one level with the bot.
engine::Settings FreshRun(int level, uint64_t seed) { return test::LevelRun(level, seed); }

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

namespace {

engine::Settings QuietBoot(const std::string &folder)
{
	engine::Settings settings = FreshRun(1, 1);
	settings.autoplay = false;
	settings.saveDir = folder;
	return settings;
}

// A reached achievement claimed is paid once and stays claimed after a restart; the
// rest of its list keeps its progress.
TEST(AchievementsScenario, AClaimIsPaidOnceAndStaysClaimedAcrossARestart)
{
	test::TempFolder folder;
	int64_t coinsAfterClaim = 0;
	{
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(QuietBoot(folder.Path()), folder.Path());
		engine->StepFrame(20'000);
		game::AchievementManager &achievements = game::AchievementManager::I();
		const int archer = achievements.FindAchievementIndex("04");
		const int kills = achievements.FindAchievementIndex("03");
		ASSERT_GE(archer, 0);
		// The achievement sink that kills and purchases report to reaches the list, once per call.
		game::GameData::I().AddAchievementProgress("03", 1);
		game::GameData::I().AddAchievementProgress("04", 1);
		EXPECT_EQ(achievements.States[static_cast<size_t>(kills)].Progress, 1.f);
		ASSERT_TRUE(achievements.States[static_cast<size_t>(archer)].Achieved);
		const int64_t before = game::GameData::I().Diamond();
		ASSERT_TRUE(achievements.MarkCollected(archer));
		game::AddItemEffectManager::Show(game::ItemResourceType::Diamond, 10, 10);
		achievements.SaveAchievementState();
		EXPECT_FALSE(achievements.MarkCollected(archer)) << "a claim is made once";
		EXPECT_EQ(game::GameData::I().Diamond(), before + 10);
		coinsAfterClaim = game::GameData::I().Diamond();
		engine.reset();
		engine::Services::ResetAll();
	}
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(QuietBoot(folder.Path()), folder.Path());
	engine->StepFrame(20'000);
	const game::AchievementManager &achievements = game::AchievementManager::I();
	const game::AchievementState &archer = achievements.States[static_cast<size_t>(achievements.FindAchievementIndex("04"))];
	EXPECT_TRUE(archer.Achieved);
	EXPECT_TRUE(archer.Collected);
	EXPECT_EQ(game::GameData::I().Diamond(), coinsAfterClaim);
	EXPECT_EQ(achievements.States[static_cast<size_t>(achievements.FindAchievementIndex("03"))].Progress, 1.f);
	engine.reset();
	engine::Services::ResetAll();
}

// Saved states of keys the list does not have, and progress past a goal, load: the
// unknown ones are kept aside (and written back), the others read as reached.
TEST(AchievementsScenario, ASaveWithUnknownKeysOrProgressPastItsGoalLoads)
{
	test::TempFolder folder;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(QuietBoot(folder.Path()), folder.Path());
	engine->StepFrame(20'000);
	game::AchievementManager &achievements = game::AchievementManager::I();
	achievements.SetData(R"({"states":{"99":{"progress":5},"03":{"progress":1e9,"collected":false},
		"12":{"progress":"lots","achieved":"yes"},"10":[1,2],"01":{"progress":-4}}})");
	const auto state = [&](const char *key) { return achievements.States[static_cast<size_t>(achievements.FindAchievementIndex(key))]; };
	EXPECT_TRUE(state("03").Achieved);
	EXPECT_EQ(state("03").Progress, achievements.AchievementList[static_cast<size_t>(achievements.FindAchievementIndex("03"))].ProgressGoal);
	EXPECT_FALSE(state("12").Achieved);
	EXPECT_EQ(state("12").Progress, 0.f);
	EXPECT_EQ(state("01").Progress, 0.f);
	EXPECT_FALSE(state("10").Achieved);
	EXPECT_EQ(achievements.GetData()["states"]["99"]["progress"], 5) << "an unknown key is written back as read";
	// A key the list does not define does nothing.
	game::GameData::I().AddAchievementProgress("77", 1);
	// The screen lists a reached row first.
	game::CanvasManager::Instance().Push(game::GlobalUIInfo::AchievementPopup);
	engine->StepFrame(20'000);
	auto *popup = dynamic_cast<game::AchievementPopup *>(game::CanvasManager::Instance().FindOpen(game::GlobalUIInfo::AchievementPopup));
	ASSERT_NE(popup, nullptr);
	ASSERT_FALSE(popup->Shown().empty());
	EXPECT_EQ(popup->Shown().front()->index, achievements.FindAchievementIndex("03"));
	engine.reset();
	engine::Services::ResetAll();
}

} // namespace

namespace {

// Each kind of mission on the first level, after the first play: performed, then
// abandoned when a member goes down, then done; its popup closes into the slot machine
// with the level still paused, and a rescue adds the caged character to the squad.
TEST(MissionsScenario, AMissionOfEachKindIsAbandonedThenCompleted)
{
	test::TempFolder folder;
	engine::Settings settings = QuietBoot(folder.Path());
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, folder.Path());
	game::GameData::I().SetJoystickTut(true);
	engine::MainLoop loop(*engine);
	// Through the splash to the gameplay scene's home face.
	loop.RunHeadless(15.f, [] { return game::PhaseManager::TryGet() && game::ZombieModeManager::TryGet(); });
	ASSERT_NE(game::PhaseManager::TryGet(), nullptr);
	game::PhaseManager &phase = game::PhaseManager::Instance();
	phase.StartGame();
	game::ZombieModeManager::Instance().PlayGame();
	loop.RunHeadless(0.5f, {});
	game::MissionIngameManager &manager = game::MissionIngameManager::Instance();
	ASSERT_EQ(manager.totalMissionLevel, 3);
	std::set<game::MissionType> kinds;
	int done = 0;
	for(const engine::Handle<game::MissionInLevelController> &handle : manager.totalListMissionInLevelControl)
	{
		game::MissionInLevelController *spot = handle.Live();
		ASSERT_NE(spot, nullptr);
		kinds.insert(spot->missionType);
		spot->timeCompleteMission = 1.f;
		spot->ActiveStatusMission(true);
		loop.RunHeadless(0.1f, {});
		ASSERT_TRUE(spot->isMissionActivate);
		manager.CheckActiveMission(*spot);
		manager.DoingMission();
		EXPECT_TRUE(spot->isMissionDoing);
		// A member going down abandons it: the bar resets and the spot can be done again.
		manager.RemoveCurrentMission();
		EXPECT_FALSE(spot->isMissionDoing);
		EXPECT_TRUE(spot->CanDoingMission());
		const size_t squad = game::ZombieModeManager::Instance().listPlayer.size();
		manager.CheckActiveMission(*spot);
		manager.DoingMission();
		loop.RunHeadless(1.5f, [&] { return spot->isMissionCompeted; });
		ASSERT_TRUE(spot->isMissionCompeted);
		game::CanvasManager &stack = game::CanvasManager::Instance();
		loop.RunHeadless(0.2f, {});
		auto *popup = dynamic_cast<game::MissionIngamePopup *>(stack.FindOpen(game::GlobalUIInfo::MissionIngamePopup));
		ASSERT_NE(popup, nullptr);
		EXPECT_EQ(engine->Time().TimeScale(), 0.f);
		loop.RunHeadless(3.f, [&] { return popup->continuesButton->Owner().ActiveInHierarchy(); });
		if(spot->missionType == game::MissionType::Rescue && spot->charConfig)
		{
			// The freed character fades in while the level is paused.
			loop.RunHeadless(3.f, [&] { return popup->CharacterAlpha() >= 1.f; });
			EXPECT_EQ(popup->CharacterAlpha(), 1.f);
			EXPECT_EQ(game::ZombieModeManager::Instance().listPlayer.size(), squad + 1);
			EXPECT_EQ(game::GameData::I().prepareToUnlockCharacterAdsID, spot->charConfig->id);
		}
		popup->Continue();
		loop.RunHeadless(3.f, [&] { return stack.IsPopupShow(game::GlobalUIInfo::SlotMachineBoosterItemPopup); });
		ASSERT_TRUE(stack.IsPopupShow(game::GlobalUIInfo::SlotMachineBoosterItemPopup));
		EXPECT_FALSE(stack.IsPopupShow(game::GlobalUIInfo::MissionIngamePopup));
		EXPECT_EQ(engine->Time().TimeScale(), 0.f) << "the level runs under the slot machine";
		stack.PopTop(game::eUILayer::Popup);
		loop.RunHeadless(0.5f, {});
		++done;
		EXPECT_EQ(game::ZombieModeManager::Instance().usedMissionCount, done);
	}
	EXPECT_EQ(kinds.size(), 3u);
	EXPECT_TRUE(manager.AllMissionCompleted());
	engine.reset();
	engine::Services::ResetAll();
}

} // namespace
