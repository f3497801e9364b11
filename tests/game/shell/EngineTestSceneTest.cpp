/*
 * Boots the complete app without a display and exercises the engine test scene through simulated
 * input. Each test gets a fresh engine from the AppBoot fixture, injects joystick, tap or key
 * input, advances frames and inspects the scene, the popup stack or a screenshot file.
 */
#include "game/shell/EngineTestScene.h"

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/CanvasManager.h"
#include "game/shell/EngineTestPopup.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/ServiceRoot.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The whole app as the headless runner builds it (standard engine systems, the game's
// registration, the persistent services), then the engine test scene in place of the
// gameplay scene the app opens.
class AppBoot : public ::testing::Test {
protected:
	// Saves go to a temporary folder, so no test sees another's progress. The scene is loaded
	// last, once the game's registration and services are in place.
	AppBoot()
	{
		engine::Log::SetConsoleEnabled(false);
		engine::Settings settings;
		settings.headless = true;
		settings.seed = 5;
		settings.assetsRoot = SQUADFALL_TEST_ASSETS;
		engine::RunMode mode;
		mode.saveFolder = folder.Path();
		engine = engine::MainLoop::CreateEngine(settings, mode);
		game::Register(*engine);
		game::ServiceRoot::Build(*engine);
		engine->Scenes().LoadSceneNow(game::EngineTestScene::kName);
	}
	// The engine goes first, while the services its objects may use still exist. Console logging
	// is switched back on for the tests that follow.
	~AppBoot() override
	{
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::SetConsoleEnabled(true);
	}

	test::TempFolder folder;
	engine::LogCapture log;
	std::unique_ptr<engine::Engine> engine;
};

TEST_F(AppBoot, TheJoystickSteersThePilotThroughTheSameInputPathAsAFinger)
{
	ASSERT_EQ(engine->Scenes().ActiveSceneName(), game::EngineTestScene::kName);
	engine::GameObject *pilot = engine->GetScene().Find("pilot");
	ASSERT_NE(pilot, nullptr);
	const float startX = pilot->GetTransform().Position().x;
	engine::InputInjector input(*engine);
	input.SetJoystickVector({1.f, 0.f});
	engine::MainLoop(*engine).RunHeadless(0.5f, {});
	// More than 1.5 units in half a second means the pilot must average over 3 units per second to
	// the right.
	EXPECT_GT(pilot->GetTransform().Position().x, startX + 1.5f);
	input.ReleaseJoystick();
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
}

TEST_F(AppBoot, ThePopupPausesTheGameAndTheBackKeyClosesIt)
{
	engine::InputInjector input(*engine);
	engine::MainLoop loop(*engine);
	auto *ui = engine->FindSystem<engine::UiSystem>();
	ASSERT_NE(ui, nullptr);
	// A few frames run first so that the button has been laid out and has a screen rectangle to
	// tap.
	loop.RunHeadless(0.1f, {});
	const auto button = ui->ScreenRectOf("HUD/popupBtn");
	ASSERT_TRUE(button.has_value());
	input.Tap(button->Centre());
	loop.RunHeadless(0.1f, {});
	ASSERT_TRUE(game::CanvasManager::Instance().IsPopupShow(game::EngineTestPopup::kIdentifier));
	EXPECT_EQ(engine->Time().TimeScale(), 0.f);
	// Game time stands still, so step real frames.
	for(int i = 0; i < 30; ++i)
		engine->StepFrame(20'000);
	// Thirty frames of 20,000 microseconds give the popup 0.6 s of real time to close after the
	// key press.
	input.KeyPress("Escape");
	for(int i = 0; i < 30; ++i)
		engine->StepFrame(20'000);
	EXPECT_FALSE(game::CanvasManager::Instance().IsPopupShow());
	EXPECT_EQ(engine->Time().TimeScale(), 1.f);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AppBoot, AScreenshotIsWrittenWithoutADisplay)
{
	engine::MainLoop(*engine).RunHeadless(0.2f, {});
	const std::string path = folder.Path() + "/shot.png";
	ASSERT_TRUE(engine::RenderScreenshot(*engine, path));
	// The size check only rules out an empty or stub file; the picture itself is not compared.
	EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

} // namespace
