/*
 * Checks the stack of screens: which screen is open on which layer, in what order screens are
 * enabled, initialised, disabled and destroyed, and which are kept for reuse. The probe screens
 * write each of these steps to the scene's journal, and most tests set up some screens, clear the
 * journal and compare what a single action adds. Each layer has a stack of its own, yet pushing a
 * menu also empties the popup layer. Later tests add the clock: active time, the pause and the
 * back key, where closing takes some frames.
 */
#include "game/framework/CanvasManager.h"

#include "game/framework/EventDispatcher.h"

#include "support/MenuTestScene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {

using game::eUILayer;
using game::EventID;
using Lines = std::vector<std::string>;

constexpr const char *kHome = "MainUI/HomeMenu";
constexpr const char *kShop = "Popup/IAPShopPopup";
constexpr const char *kSetting = "Popup/SettingPopup";
constexpr const char *kWin = "Popup/WinPopup";

class Stack : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The console switch is static and so outlives the fixture; TearDown turns it on again for
		// the tests that follow.
		engine::Log::SetConsoleEnabled(false);
		scene.RegisterScreen(kHome, eUILayer::Menu);
		scene.RegisterScreen(kShop, eUILayer::Popup);
		scene.RegisterScreen(kSetting, eUILayer::Popup);
		// The last argument makes this the one screen that is destroyed when popped; the others
		// stay cached.
		scene.RegisterScreen(kWin, eUILayer::Popup, true);
		scene.RegisterScreen("Background/Sky", eUILayer::Background);
	}
	void TearDown() override { engine::Log::SetConsoleEnabled(true); }

	game::CanvasManager &stack() { return scene.Stack(); }

	test::MenuTestScene scene;
};

TEST_F(Stack, PushEnablesBeforeInitAndAMenuClosesEveryPopupFirst)
{
	Lines pushed;
	stack().AddEventOnMenuPushed([&](game::BaseUIMenu &menu) {
		// Told last: after Init, with the active time reset and drawn above its siblings.
		const auto &siblings = menu.Owner().GetTransform().Parent()->Children();
		EXPECT_EQ(siblings.back(), &menu.Owner().GetTransform());
		EXPECT_EQ(menu.MenuActiveTime, 0.f);
		pushed.push_back(menu.UIIdentifier);
	});
	scene.Push(kShop);
	scene.Push(kSetting);
	// Drops the entries of the two popup pushes, so that the journal below holds only what pushing
	// the menu causes.
	scene.Journal().clear();

	test::ProbeMenu *home = scene.Push(kHome);

	ASSERT_NE(home, nullptr);
	// Popups close from the top down, so the one pushed last goes first, and only then does the
	// menu appear. Enabling comes before Init, so Init runs on an active screen.
	EXPECT_EQ(scene.Journal(), (Lines{"disable:Popup/SettingPopup", "disable:Popup/IAPShopPopup",
		"enable:MainUI/HomeMenu", "init:MainUI/HomeMenu"}));
	EXPECT_EQ(pushed, (Lines{kShop, kSetting, kHome}));
	EXPECT_FALSE(stack().IsPopupShow());
	EXPECT_EQ(home->Owner().GetTransform().Parent(), &stack().LayerRoot(eUILayer::Menu)->GetTransform());
}

TEST_F(Stack, PushingAnOpenScreenAgainMovesItToTheTopInsteadOfCountingTwice)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	scene.Push(kSetting);
	test::ProbeMenu *again = scene.Push(kShop);

	ASSERT_EQ(again, shop);
	// The open screen is not built anew, but its Init runs again, so Init must cope with being
	// called on a screen already in use.
	EXPECT_EQ(shop->inits, 2);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 2);
	EXPECT_EQ(stack().Top(eUILayer::Popup), shop);
	EXPECT_EQ(stack().LayerRoot(eUILayer::Popup)->GetTransform().Children().back(), &shop->Owner().GetTransform());

	// One pop for each screen must empty the layer. Had the second push added another entry, the
	// shop would still be open here.
	stack().Pop(kSetting);
	stack().Pop(*shop);
	EXPECT_FALSE(stack().IsPopupShow(kShop));
	EXPECT_FALSE(stack().IsPopupShow());
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 0);
}

TEST_F(Stack, UnknownOrBrokenTemplatesGiveNullAndChangeNothing)
{
	// The template exists but builds an object without a menu component. Push takes the path
	// without the "Prefabs/UI/" in front.
	scene.Engine().GetTemplates().RegisterTemplate("Prefabs/UI/Popup/NoMenu",
		[](engine::GameObject &, const engine::TemplateArgs &) {});
	scene.Push(kShop);
	const size_t objects = scene.Engine().GetScene().ObjectCount();
	engine::LogCapture log;

	EXPECT_EQ(stack().Push("Popup/Missing"), nullptr);
	EXPECT_EQ(stack().Push("Popup/NoMenu"), nullptr);
	// Gives pending destruction a frame to finish. The object count below then matches only if the
	// object built for NoMenu was removed again.
	scene.Step();

	EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 1);
	EXPECT_EQ(stack().Top(eUILayer::Popup)->UIIdentifier, kShop);
	// The open shop is the one cached screen: a screen counts as cached while it is open, not just
	// after it is popped.
	EXPECT_EQ(stack().CachedCount(), 1u);
	EXPECT_EQ(scene.Engine().GetScene().ObjectCount(), objects);
}

TEST_F(Stack, EachFormOfPopClosesAtOnceAndDisablesTheScreen)
{
	scene.Push(kHome);
	scene.Push(kShop);
	scene.Push(kSetting);
	test::ProbeMenu *win = scene.Push(kWin);
	scene.Journal().clear();

	stack().PopTop(eUILayer::Popup);
	// Takes the shop out from below the setting popup, so popping by name is not tied to the top
	// of the stack.
	stack().Pop(kShop);
	EXPECT_EQ(scene.Journal(), (Lines{"disable:Popup/WinPopup", "disable:Popup/IAPShopPopup"}));
	EXPECT_FALSE(win->Owner().ActiveSelf());
	EXPECT_EQ(stack().Top(eUILayer::Popup)->UIIdentifier, kSetting);

	stack().Top(eUILayer::Popup)->Pop();
	EXPECT_FALSE(stack().IsPopupShow());
	EXPECT_TRUE(stack().IsPopupShow(kHome));

	// Popping what is not open is harmless.
	stack().Pop(kSetting);
	stack().PopTop(eUILayer::Popup);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Menu), 1);
}

TEST_F(Stack, PopAllLayerClosesTopFirstAndLeavesOtherLayers)
{
	scene.Push(kHome);
	scene.Push(kShop);
	scene.Push(kSetting);
	scene.Journal().clear();

	stack().PopAllLayer(eUILayer::Popup);

	EXPECT_EQ(scene.Journal(), (Lines{"disable:Popup/SettingPopup", "disable:Popup/IAPShopPopup"}));
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 0);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Menu), 1);
}

TEST_F(Stack, ClearAllUIClosesEverythingAndDestroysTheCache)
{
	scene.Push("Background/Sky");
	scene.Push(kHome);
	scene.Push(kShop);
	scene.Push(kSetting);
	stack().Pop(kSetting);   // cached, not open
	scene.Journal().clear();

	stack().ClearAllUI();
	scene.Step();

	// Every open screen is disabled, from the popup layer down to the background, before the first
	// one is destroyed. The setting popup shows up only as destroyed, since it was disabled before
	// the journal was cleared.
	EXPECT_EQ(scene.Journal(), (Lines{"disable:Popup/IAPShopPopup", "disable:MainUI/HomeMenu",
		"disable:Background/Sky", "destroy:Background/Sky", "destroy:MainUI/HomeMenu", "destroy:Popup/IAPShopPopup",
		"destroy:Popup/SettingPopup"}));
	EXPECT_EQ(stack().CachedCount(), 0u);
	for(eUILayer layer : {eUILayer::Background, eUILayer::Menu, eUILayer::Popup})
		EXPECT_EQ(stack().GetUIStackCount(layer), 0);

	// The next push builds a fresh screen.
	test::ProbeMenu *home = scene.Push(kHome);
	ASSERT_NE(home, nullptr);
	// A reused screen would count 2 here, so 1 proves a new object.
	EXPECT_EQ(home->inits, 1);
}

TEST_F(Stack, ACachedScreenIsReusedAndADestroyableOneIsMadeAgain)
{
	test::ProbeMenu *shop = scene.Push(kShop);
	test::ProbeMenu *win = scene.Push(kWin);
	// Taken while the screen is alive. The handle reads null once the object is destroyed, whereas
	// the plain pointer would dangle and must not be used after the Step.
	const engine::Handle<game::BaseUIMenu> winHandle = win->HandleAs<game::BaseUIMenu>();
	stack().Pop(*shop);
	stack().Pop(*win);
	scene.Step();

	EXPECT_TRUE(stack().IsCached(kShop));
	EXPECT_FALSE(stack().IsCached(kWin));
	EXPECT_EQ(winHandle.Get(), nullptr);

	EXPECT_EQ(scene.Push(kShop), shop);
	EXPECT_EQ(shop->inits, 2);
	test::ProbeMenu *secondWin = scene.Push(kWin);
	ASSERT_NE(secondWin, nullptr);
	EXPECT_EQ(secondWin->inits, 1);
}

TEST_F(Stack, StackCountIsPerLayer)
{
	scene.Push("Background/Sky");
	scene.Push(kHome);
	scene.Push(kShop);
	scene.Push(kSetting);

	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Background), 1);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Menu), 1);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 2);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::AlwaysOnTop), 0);
	// With a name, IsPopupShow finds an open screen on other layers too. Without one it asks about
	// popups alone: elsewhere it is false while the home menu is open.
	EXPECT_TRUE(stack().IsPopupShow("Background/Sky"));
}

TEST_F(Stack, ActiveTimeCountsRealTimeWhilePausedAndRestartsOnPush)
{
	scene.Pause();
	test::ProbeMenu *shop = scene.Push(kShop);
	scene.Step(10);
	// 10 frames of 20 ms. Scaled time would have stayed at 0 because of the pause.
	EXPECT_NEAR(shop->MenuActiveTime, 0.2f, 1e-4f);

	scene.Push(kShop);
	EXPECT_EQ(shop->MenuActiveTime, 0.f);
}

TEST_F(Stack, ACloseCallbackThatPopsAndPushesLeavesTheNextScreensPauseStanding)
{
	// The mission popup resumes the game when it hides; the slot machine pauses it when it opens.
	auto &events = game::EventDispatcher::I();
	// Only its address matters: it identifies the owner of both registrations.
	int listener = 0;
	events.RegisterListener(&listener, EventID::PauseGame,
		[&](const void *, const std::any &) { scene.Engine().Time().SetTimeScale(0.f); });
	events.RegisterListener(&listener, EventID::ContinueGame,
		[&](const void *, const std::any &) { scene.Engine().Time().SetTimeScale(1.f); });
	// The first of the two hooks runs when a screen opens and is left empty here; the second runs
	// when it hides.
	scene.RegisterScreen("Popup/MissionIngamePopup", eUILayer::Popup, false, {},
		[](test::ProbeMenu &menu) { game::EventDispatcher::I().PostEvent(&menu, EventID::ContinueGame); });
	scene.RegisterScreen("Popup/SlotMachineBoosterItemPopup", eUILayer::Popup, false,
		[](test::ProbeMenu &menu) { game::EventDispatcher::I().PostEvent(&menu, EventID::PauseGame); });
	test::ProbeMenu *mission = scene.Push("Popup/MissionIngamePopup");
	scene.Journal().clear();

	// Pop hides the mission popup at once and sets the time scale to 1, then the push opens the
	// next screen and sets it to 0. If hiding were put off until after the push, the order would
	// turn round and the game would run behind the open slot machine.
	mission->PlayClose([&] {
		mission->Pop();
		scene.Push("Popup/SlotMachineBoosterItemPopup");
	});
	// 0.3 s, enough for the closing clip to end and its callback to run.
	scene.Step(15);

	EXPECT_EQ(scene.Journal(), (Lines{"disable:Popup/MissionIngamePopup", "enable:Popup/SlotMachineBoosterItemPopup",
		"init:Popup/SlotMachineBoosterItemPopup"}));
	EXPECT_EQ(scene.Engine().Time().TimeScale(), 0.f);
	EXPECT_EQ(stack().GetUIStackCount(eUILayer::Popup), 1);
	EXPECT_TRUE(stack().IsPopupShow("Popup/SlotMachineBoosterItemPopup"));
}

TEST_F(Stack, TheBackKeyClosesOnlyTheTopPopup)
{
	scene.Pause();
	scene.Push(kHome);
	scene.Push(kShop);
	scene.Push(kSetting);

	// The key starts the closing clip of the top popup and the 15 frames let it end. One press
	// closes one popup, and the second press below ends with the menu still open, so the key does
	// not reach past the popups.
	scene.Input().KeyPress("Escape");
	scene.Step(15);

	EXPECT_FALSE(stack().IsPopupShow(kSetting));
	EXPECT_TRUE(stack().IsPopupShow(kShop));
	EXPECT_TRUE(stack().IsPopupShow(kHome));

	scene.Input().KeyPress("Escape");
	scene.Step(15);
	EXPECT_FALSE(stack().IsPopupShow());
	EXPECT_TRUE(stack().IsPopupShow(kHome));
}

} // namespace
