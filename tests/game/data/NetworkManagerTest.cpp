/*
 * Shows the no-internet panel, taps its retry button through simulated input and checks the hook
 * behind it. Frames are stepped between showing, tapping and checking, since the tap needs a
 * laid-out panel and time to register.
 */
#include "game/data/NetworkManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkManager, RetryHidesThePanelAndAsksStartUpToCheckAgain)
{
	test::UiTestScene scene;
	auto &manager = scene.Engine().GetScene().CreateObject("NetworkManager").AddComponent<game::NetworkManager>();
	int retries = 0;
	manager.SetRetryHook([&] { ++retries; });
	EXPECT_FALSE(manager.IsPanelShown());
	manager.ShowPanel();
	scene.Step();
	ASSERT_TRUE(manager.IsPanelShown());
	const engine::Vec2 retry = scene.ScreenCentre("NetworkManager/NoInternetPanel/box/retryBtn");
	scene.Input().Tap(retry);
	scene.Step(2);
	EXPECT_FALSE(manager.IsPanelShown());
	EXPECT_EQ(retries, 1);
	engine::Services::ResetAll();
}

} // namespace
