/*
 * Runs a screen fade over a one-button menu and checks that taps and Escape do nothing while it
 * covers the screen, and that each callback runs once, on the last frame of its half. The fade is
 * created on the topmost UI layer, above the menu.
 */
#include "game/framework/TransitionFX.h"

#include "game/framework/CanvasManager.h"

#include "support/MenuTestScene.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

// 0.3 s of 20 ms frames.
constexpr int kFadeFrames = 15;

class Fade : public ::testing::Test {
protected:
	void SetUp() override
	{
		scene.RegisterScreen("MainUI/HomeMenu", game::eUILayer::Menu);
		test::ProbeMenu *home = scene.Push("MainUI/HomeMenu");
		scene.MakeButton(home->Owner(), "play", {540.f, 1700.f}, {300.f, 120.f}, &clicks);
		fade = &game::TransitionFX::Create(*scene.Stack().LayerRoot(game::eUILayer::AlwaysOnTop));
		scene.Pause();
		scene.Step();
	}

	// Returns the clicks caused by this tap alone. It also steps one frame, which counts towards a
	// running fade.
	int TapPlay()
	{
		const int before = clicks;
		scene.Input().Tap(scene.ScreenCentre("HomeMenu/play"));
		scene.Step();
		return clicks - before;
	}

	test::MenuTestScene scene;
	game::TransitionFX *fade = nullptr;
	int clicks = 0;
};

TEST_F(Fade, BlocksTapsAndTheBackKeyWhileCoveredAndRunsEachFollowUpAtItsEnd)
{
	ASSERT_EQ(TapPlay(), 1);
	int covered = 0;
	int cleared = 0;

	fade->StartFade([&] { ++covered; });
	EXPECT_EQ(TapPlay(), 0);   // fading in
	// TapPlay already used one frame of the fade, so these 13 make 14, and the callback is due on
	// the fifteenth.
	scene.Step(kFadeFrames - 2);
	EXPECT_EQ(covered, 0);
	scene.Step();
	EXPECT_EQ(covered, 1);
	EXPECT_FLOAT_EQ(fade->CoverAlpha(), 1.f);

	EXPECT_EQ(TapPlay(), 0);   // fully covered
	scene.Input().KeyPress("Escape");
	scene.Step(15);
	EXPECT_TRUE(scene.Stack().IsPopupShow("MainUI/HomeMenu"));

	fade->EndFade([&] { ++cleared; });
	scene.Step(kFadeFrames - 1);
	EXPECT_EQ(cleared, 0);
	EXPECT_TRUE(fade->IsCovering());
	scene.Step();
	EXPECT_EQ(cleared, 1);
	EXPECT_FALSE(fade->IsCovering());
	EXPECT_EQ(TapPlay(), 1);
	EXPECT_EQ(covered, 1);
}

} // namespace
