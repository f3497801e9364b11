/*
 * Checks that the loading panel hides itself after 20 s even in a paused game, and that showing it
 * again restarts that time.
 */
#include "game/framework/LoadingPanel.h"

#include "game/framework/CanvasManager.h"

#include "support/MenuTestScene.h"

#include <gtest/gtest.h>

namespace {

// 20 s of 20 ms frames.
constexpr int kAutoHideFrames = 1000;

TEST(LoadingPanel, HidesItselfAfterTwentySecondsOfRealTimeInAPausedGame)
{
	test::MenuTestScene scene;
	game::LoadingPanel &panel = game::LoadingPanel::Create(*scene.Stack().LayerRoot(game::eUILayer::AlwaysOnTop));
	EXPECT_FALSE(panel.IsShown());
	scene.Pause();

	panel.Show();
	scene.Step(kAutoHideFrames - 1);
	EXPECT_TRUE(panel.IsShown());
	scene.Step();
	EXPECT_FALSE(panel.IsShown());

	// Showing it again while shown starts the 20 s over.
	panel.Show();
	scene.Step(kAutoHideFrames / 2);
	panel.Show();
	// By the end of this step 1499 frames have passed since the first Show, so a timer not
	// restarted would have hidden the panel.
	scene.Step(kAutoHideFrames - 1);
	EXPECT_TRUE(panel.IsShown());
	scene.Step();
	EXPECT_FALSE(panel.IsShown());
}

} // namespace
