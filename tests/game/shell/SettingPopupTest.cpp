#include "game/shell/SettingPopup.h"

#include "support/GameTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/GameplayMenu.h"
#include "game/shell/GamePlayScene.h"
#include "game/store/API.h"

#include "engine/input/InputInjector.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The gameplay scene past the first play (the home face shows), tapped as a player taps.
struct HomeWorld {
	test::GameTestWorld world;
	engine::UiSystem *ui = nullptr;

	// levelIndex 0 is the first level, whose popup offers no way home.
	explicit HomeWorld(int levelIndex = 0)
	{
		game::GameData::I().SetJoystickTut(true);
		game::GameData::I().SetLevelUnlocked(levelIndex);
		game::GameData::I().SetCurrentLevel(levelIndex);
		world.Engine().Scenes().LoadSceneNow(std::string(game::GamePlayScene::kName));
		world.RunRealSeconds(2.0);
		ui = world.Engine().FindSystem<engine::UiSystem>();
	}

	bool Tap(const std::string &path)
	{
		if(!world.TapShown(path))
			return false;
		world.RunRealSeconds(1.0);
		return true;
	}

	bool Open() const { return game::CanvasManager::Instance().IsPopupShow(game::GlobalUIInfo::SettingPopup); }
	float TimeScale() { return world.Engine().Time().TimeScale(); }
};

} // namespace

// The settings button of the home face and the pause button of the HUD both had no
// screen behind them: nothing opened, play could not be paused.
TEST(SettingPopup, FromHomePausesSwitchesSettingsAndTheBackKeyResumes)
{
	HomeWorld home;
	ASSERT_TRUE(home.Tap("GameplayMenu/settingHomeButton"));
	ASSERT_TRUE(home.Open());
	EXPECT_EQ(home.TimeScale(), 0.f);
	EXPECT_FALSE(home.ui->Find("SettingPopup/homeButton")->ActiveInHierarchy()) << "no quitting from home";

	const bool sound = game::GameData::I().SoundFX();
	const bool fixed = game::GameData::I().FixedJoystick();
	ASSERT_TRUE(home.Tap("SettingPopup/soundToggle"));
	ASSERT_TRUE(home.Tap("SettingPopup/joystickToggle"));
	EXPECT_EQ(game::GameData::I().SoundFX(), !sound);
	EXPECT_EQ(game::GameData::I().FixedJoystick(), !fixed);

	home.world.Input().KeyPress("Escape");
	home.world.RunRealSeconds(1.0);
	EXPECT_FALSE(home.Open());
	EXPECT_EQ(home.TimeScale(), 1.f);
	EXPECT_EQ(home.world.ErrorCount(), 0);
}

TEST(SettingPopup, InPlayPausesAndClosesThroughTheCountdownOrGoesHome)
{
	HomeWorld home(1);
	ASSERT_TRUE(home.Tap("GameplayMenu/playButton"));
	// The level starts when the booster choice that Play opens is closed.
	ASSERT_TRUE(home.Tap("BoosterItemPopup/closeButton"));
	ASSERT_TRUE(game::GameplayMenu::isGamePlay);
	ASSERT_TRUE(home.Tap("GameplayMenu/settingButton"));
	ASSERT_TRUE(home.Open());
	EXPECT_EQ(home.TimeScale(), 0.f);

	home.world.Input().KeyPress("Escape");
	home.world.RunRealSeconds(0.5);
	EXPECT_FALSE(home.Open());
	EXPECT_EQ(home.TimeScale(), 0.f) << "the countdown holds the game a moment longer";
	home.world.RunRealSeconds(5.0);
	EXPECT_EQ(home.TimeScale(), 1.f);

	// The back key in play pauses as the pause button does.
	home.world.Input().KeyPress("Escape");
	home.world.RunRealSeconds(1.0);
	ASSERT_TRUE(home.Open());
	ASSERT_TRUE(home.ui->Find("SettingPopup/homeButton")->ActiveInHierarchy());
	ASSERT_TRUE(home.Tap("SettingPopup/homeButton"));
	home.world.RunRealSeconds(8.0);
	EXPECT_FALSE(home.Open());
	EXPECT_FALSE(game::GameplayMenu::isGamePlay) << "the level was left for the home face";
	EXPECT_EQ(home.TimeScale(), 1.f);
	EXPECT_EQ(home.world.ErrorCount(), 0);
}

// Skip level in play: a rewarded advertisement that was not watched leaves the level
// paused behind the popup; a watched one moves both counters on and opens the next level.
TEST(SettingPopup, SkipLevelNeedsAWatchedAdAndAFailedOneKeepsTheGamePaused)
{
	for(const engine::AdOutcome outcome : {engine::AdOutcome::ClosedEarly, engine::AdOutcome::Completed})
	{
		HomeWorld home(2);
		// The ad loaded at start-up is used up, so that the next load takes the outcome.
		home.world.Platform().Ads().Script(engine::AdKind::Rewarded, {outcome});
		game::API::Instance().ShowReward([](bool) {}, game::RewardPlaceID::None);
		home.world.RunRealSeconds(3.0);
		ASSERT_TRUE(home.Tap("GameplayMenu/playButton"));
		// The start-of-level booster choice, declined.
		home.Tap("BoosterItemPopup/closeButton");
		ASSERT_TRUE(home.Tap("GameplayMenu/settingButton"));
		ASSERT_TRUE(home.Open());
		ASSERT_TRUE(home.Tap("SettingPopup/skipLevelButton"));
		home.world.RunRealSeconds(4.0);
		if(outcome != engine::AdOutcome::Completed)
		{
			EXPECT_TRUE(home.Open());
			EXPECT_EQ(home.TimeScale(), 0.f) << "the level ran on behind the popup";
			EXPECT_EQ(game::GameData::I().CurrentLevel(), 2);
			continue;
		}
		EXPECT_FALSE(home.Open());
		EXPECT_EQ(game::GameData::I().CurrentLevel(), 3);
		EXPECT_GE(game::GameData::I().LevelUnlocked(), 3);
		EXPECT_FALSE(game::GameplayMenu::isGamePlay) << "the next level waits on its home";
	}
}
