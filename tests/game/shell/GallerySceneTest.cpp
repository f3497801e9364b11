#include "game/shell/GalleryScene.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"
#include "game/shell/GameRegistration.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The gallery as `squadfall --gallery` opens it: every creature of the rig files on
// stage, animating, with nothing reported broken, and a screenshot of it.
TEST(GallerySceneTest, GalleryShowsEveryCreatureAnimating)
{
	engine::Log::SetConsoleEnabled(false);
	test::TempFolder folder;
	engine::LogCapture log;
	engine::Settings settings;
	settings.headless = true;
	settings.gallery = true;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	engine::RunMode mode;
	mode.saveFolder = folder.Path();
	std::unique_ptr<engine::Engine> engine = engine::MainLoop::CreateEngine(settings, mode);
	game::Register(*engine);
	game::Boot(*engine);
	EXPECT_EQ(engine->Scenes().ActiveSceneName(), game::GalleryScene::kName);
	engine::MainLoop(*engine).RunHeadless(0.5f, {});
	const engine::AnimationSystem *animation = engine->FindSystem<engine::AnimationSystem>();
	ASSERT_NE(animation, nullptr);
	// The squad, the zombie kinds, the bosses and the five allied machines.
	EXPECT_EQ(animation->SkeletonCount(), 10u + 9u + 12u + 5u);
	const std::string path = folder.Path() + "/gallery.png";
	ASSERT_TRUE(engine::RenderScreenshot(*engine, path));
	EXPECT_GT(std::filesystem::file_size(path), 1000u);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::SetConsoleEnabled(true);
}

} // namespace
