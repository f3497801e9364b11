// The app as a player meets it, from a cold start, with the bot pressing what a player
// presses: the splash, the home, Play, a won level, the home on the next level, Play.

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/SaveGameManager.h"
#include "game/framework/ToastMgr.h"
#include "game/level/GameplayMenu.h"
#include "game/level/ZombieModeManager.h"
#include "game/shell/HeadlessRun.h"
#include "game/shell/RunRecorder.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/SplashSceneManager.h"

#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

bool OnHomeOfLevel(engine::Engine &engine, int32_t levelIndex)
{
	if(engine.Scenes().ActiveSceneName() != "GamePlay" || !game::GameData::IsInstanceValid() ||
		game::GameData::I().CurrentLevel() != levelIndex || game::SceneLoadManager::Instance().isLoading)
		return false;
	auto *menu = dynamic_cast<game::GameplayMenu *>(
		game::CanvasManager::Instance().FindOpen(game::GlobalUIInfo::GameplayMenu));
	return menu && menu->IsHomeFaceShown();
}

} // namespace

TEST(StartupScenario, ColdStartToALevelWonToTheHomeOfTheNextAndOnIntoIt)
{
	engine::LogCapture log;
	engine::Settings settings;
	settings.headless = true;
	settings.autoplay = true;
	settings.seed = 1;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	engine::MainLoop loop(*engine);
	EXPECT_EQ(engine->Scenes().ActiveSceneName(), game::SplashSceneManager::kSceneName);

	// The first play starts by itself from the home the splash gives way to.
	loop.RunHeadless(10.f, [] { return game::GameplayMenu::isGamePlay; });
	ASSERT_TRUE(game::GameplayMenu::isGamePlay) << "start-up never reached play";

	loop.RunHeadless(600.f, [&] { return game::RunRecorder::Of(*engine)->Finished(); });
	ASSERT_EQ(game::HeadlessRun::Read(*engine, 0).result, "win") << game::HeadlessRun::Read(*engine, 0).ToJsonLine();
	EXPECT_EQ(game::SceneLoadManager::Instance().LoadsDone(), 1);

	// The win popup pays and the home opens on the next level, waiting for Play.
	loop.RunHeadless(60.f, [&] { return OnHomeOfLevel(*engine, 1); });
	ASSERT_TRUE(OnHomeOfLevel(*engine, 1)) << "no home on the next level after the win";
	EXPECT_FALSE(game::GameplayMenu::isGamePlay);
	EXPECT_EQ(game::SceneLoadManager::Instance().LoadsDone(), 2);

	// The bot presses Play as a player would; the next level starts.
	loop.RunHeadless(30.f, [] { return game::GameplayMenu::isGamePlay; });
	EXPECT_TRUE(game::GameplayMenu::isGamePlay);
	EXPECT_EQ(game::GameplayMenu::LevelOnShow(), 2);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

// A save that does not read: the home opens all the same, says once what happened, and
// keeps the last good progress (the backup's) when there is one.
TEST(StartupScenario, ADamagedSaveOpensTheHomeOnWhatCouldBeKeptAndSaysSoOnce)
{
	const std::string file(game::SaveGameManager::kMandatoryFile);
	const struct {
		bool damageBackup;
		int32_t levelAfter;
		const char *notice;
	} cases[] = {{false, 1, "restored from its backup"}, {true, 0, "a new game was started"}};
	for(const auto &c : cases)
	{
		test::TempFolder folder;
		engine::Settings settings;
		settings.headless = true;
		settings.seed = 1;
		settings.assetsRoot = SQUADFALL_TEST_ASSETS;
		settings.saveDir = folder.Path();
		{
			// A won first level, saved twice over so that the backup holds it too.
			settings.autoplay = true;
			settings.level = 1;
			game::HeadlessRun::Play(settings);
			settings.autoplay = false;
			settings.level.reset();
			std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, folder.Path());
			engine::MainLoop(*engine).RunHeadless(5.f, {});
			game::GameData::I().SetCoin(game::GameData::I().Coin() + 1);
			engine.reset();
			engine::Services::ResetAll();
			engine::Log::ResetOnce();
		}
		folder.Write(file, "not a save at all");
		if(c.damageBackup)
			folder.Write(engine::FileStore::BackupName(file), "{\"format\":");

		engine::LogCapture log;
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, folder.Path());
		engine::MainLoop loop(*engine);
		// A new game starts its first play at once; a restored one waits on the home.
		const auto arrived = [&] {
			return c.levelAfter == 0 ? game::SceneLoadManager::Instance().LoadsDone() == 1
									 : OnHomeOfLevel(*engine, c.levelAfter);
		};
		loop.RunHeadless(10.f, arrived);
		ASSERT_TRUE(arrived()) << c.notice;
		EXPECT_EQ(game::GameData::I().CurrentLevel(), c.levelAfter);
		ASSERT_TRUE(game::ToastMgr::TryGet());
		EXPECT_NE(game::ToastMgr::Instance().Message().find(c.notice), std::string::npos)
			<< game::ToastMgr::Instance().Message();
		int told = 0;
		for(const engine::LogCapture::Line &line : log.Lines())
			told += line.text.find(c.notice) != std::string::npos ? 1 : 0;
		EXPECT_EQ(told, 1);
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}
}
