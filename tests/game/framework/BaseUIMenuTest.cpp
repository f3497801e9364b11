#include "game/framework/BaseUIMenu.h"

#include "game/framework/CanvasManager.h"

#include "support/MenuTestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using game::eUILayer;

constexpr const char *kHome = "MainUI/HomeMenu";
constexpr const char *kShop = "Popup/IAPShopPopup";
// Frames of 20 ms until a clip asked for between frames has ended: it starts in the next
// frame (the animator is enabled then) and advances in that frame already, so the open
// clip (0.25 s) ends in the 13th and the close clip (0.2 s) in the 10th.
constexpr int kOpenFrames = 13;
constexpr int kCloseFrames = 10;

// Every case runs paused: the clips count real time.
class MenuClips : public ::testing::Test {
protected:
	void SetUp() override
	{
		scene.RegisterScreen(kHome, eUILayer::Menu);
		scene.RegisterScreen(kShop, eUILayer::Popup);
		home = scene.Push(kHome);
		homeButton = &scene.MakeButton(home->Owner(), "play", {540.f, 1700.f}, {300.f, 120.f}, &homeClicks);
		scene.Pause();
		scene.Step();
	}

	void TapHomeButton()
	{
		scene.Input().Tap(scene.ScreenCentre("HomeMenu/play"));
		scene.Step();
	}

	test::MenuTestScene scene;
	test::ProbeMenu *home = nullptr;
	engine::Button *homeButton = nullptr;
	int homeClicks = 0;
};

TEST_F(MenuClips, OpenShowsTheBlockerForTheClipAndEndsWithTheAnimatorOff)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	shop->PlayOpen();
	EXPECT_EQ(shop->GetCanvasGroup().Alpha(), 0.f);
	EXPECT_FALSE(shop->IsBlockerShown());

	scene.Step();
	EXPECT_TRUE(shop->IsBlockerShown());
	EXPECT_EQ(shop->GetAnimator().CurrentState(), "OpenPopup");
	// A tap on the close button during the clip lands on the blocker.
	scene.Input().Tap(scene.ScreenCentre("IAPShopPopup/closeBtn"));
	scene.Step(kOpenFrames - 2);
	EXPECT_TRUE(shop->IsBlockerShown());
	EXPECT_FALSE(shop->IsClosing());

	scene.Step();
	EXPECT_FALSE(shop->IsBlockerShown());
	EXPECT_FALSE(shop->IsClipRunning());
	EXPECT_FALSE(shop->GetAnimator().IsEnabled());
	EXPECT_FLOAT_EQ(shop->GetCanvasGroup().Alpha(), 1.f);
	EXPECT_FLOAT_EQ(shop->Owner().GetTransform().LocalScale().x, 1.f);
}

TEST_F(MenuClips, CloseRunsThePendingActionOnceWhenTheClipEnds)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	int actions = 0;
	shop->PlayClose([&] { ++actions; });
	shop->PlayClose([&] { actions += 100; });   // a second request while closing is ignored

	scene.Step(kCloseFrames - 1);
	EXPECT_EQ(actions, 0);
	EXPECT_TRUE(shop->IsBlockerShown());

	scene.Step();
	EXPECT_EQ(actions, 1);
	EXPECT_FALSE(shop->IsBlockerShown());
	scene.Step(20);
	EXPECT_EQ(actions, 1);
}

TEST_F(MenuClips, TheCloseButtonClosesWithTheClipThenPops)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	scene.Input().Tap(scene.ScreenCentre("IAPShopPopup/closeBtn"));
	scene.Step();
	EXPECT_TRUE(shop->IsClosing());
	EXPECT_TRUE(scene.Stack().IsPopupShow(kShop));

	scene.Step(kCloseFrames);
	EXPECT_FALSE(scene.Stack().IsPopupShow(kShop));
	TapHomeButton();
	EXPECT_EQ(homeClicks, 1);
}

TEST_F(MenuClips, ClearingTheStackMidClipDropsThePendingAction)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	int actions = 0;
	shop->PlayClose([&] { ++actions; });
	scene.Step(4);

	scene.Stack().ClearAllUI();
	scene.Step(2 * kCloseFrames);

	EXPECT_EQ(actions, 0);
}

TEST_F(MenuClips, AScreenPoppedMidClipComesBackWithoutItsBlocker)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	int actions = 0;
	shop->PlayClose([&] { ++actions; });
	scene.Step(4);
	ASSERT_TRUE(shop->IsBlockerShown());
	scene.Stack().Pop(*shop);
	scene.Step(2 * kCloseFrames);

	ASSERT_EQ(scene.Push(kShop), shop);
	scene.Step();

	EXPECT_EQ(actions, 0);
	EXPECT_FALSE(shop->IsBlockerShown());
	EXPECT_FALSE(shop->IsClosing());
	EXPECT_FLOAT_EQ(shop->GetCanvasGroup().Alpha(), 1.f);
	// It closes normally again.
	shop->Close();
	scene.Step(kCloseFrames);
	EXPECT_FALSE(scene.Stack().IsPopupShow(kShop));
}

} // namespace
