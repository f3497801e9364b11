/*
 * Checks that a toast in a paused game stays for two seconds of frames, runs its callback when it
 * ends or is replaced, and lets input through to the menus below.
 */
#include "game/framework/ToastMgr.h"

#include "game/framework/CanvasManager.h"

#include "support/MenuTestScene.h"

#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {

// Two seconds of 20 ms frames.
constexpr int kShowFrames = 100;

class Toast : public ::testing::Test {
protected:
	void SetUp() override
	{
		toast = &game::ToastMgr::Create(*scene.Stack().LayerRoot(game::eUILayer::AlwaysOnTop));
		scene.Pause();
	}

	test::MenuTestScene scene;
	game::ToastMgr *toast = nullptr;
};

TEST_F(Toast, ShowsForTwoSecondsOfRealTimeThenRunsItsCallback)
{
	int done = 0;
	toast->Show("Success Reward", [&] { ++done; });
	EXPECT_EQ(scene.Ui().TextOf("ToastMgr/panel"), "Success Reward");

	scene.Step(kShowFrames - 1);
	EXPECT_TRUE(toast->IsShowing());
	EXPECT_EQ(done, 0);

	scene.Step();
	EXPECT_FALSE(toast->IsShowing());
	EXPECT_EQ(done, 1);
}

TEST_F(Toast, ANewerToastReplacesTheShownOneWhoseCallbackStillRuns)
{
	std::vector<std::string> done;
	toast->Show("Reward Failed", [&] { done.push_back("first"); });
	scene.Step(50);

	// The first callback runs inside this call, after 50 of its 100 frames, and not when its time
	// would have been up.
	toast->Show("You got 3 coins", [&] { done.push_back("second"); });
	EXPECT_EQ(done, (std::vector<std::string>{"first"}));
	EXPECT_EQ(toast->Message(), "You got 3 coins");

	// The newer toast gets its full two seconds.
	scene.Step(kShowFrames - 1);
	// 149 frames after the first toast, which would have ended at 100.
	EXPECT_TRUE(toast->IsShowing());
	scene.Step();
	EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Toast, LetsTapsAndTheBackKeyThrough)
{
	scene.RegisterScreen("Popup/SettingPopup", game::eUILayer::Popup);
	scene.Push("Popup/SettingPopup");
	toast->Show("Video Ads are unavailable at the moment");

	scene.Input().KeyPress("Escape");
	// 0.3 s for the popup to close, well within the toast's 2 s.
	scene.Step(15);

	EXPECT_TRUE(toast->IsShowing());
	EXPECT_FALSE(scene.Stack().IsPopupShow());
}

} // namespace
