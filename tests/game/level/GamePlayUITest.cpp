/*
 * Runs the gameplay menu and its HUD in a headless world, from the home face through play to
 * banners, progress bars, item slots and screen layout. HudFixture pushes the menu, counts how
 * often play starts and how often StartGame is posted, and leaves the HUD ready in hud. Tests that
 * need the HUD in play call StartPlay first and then feed it values or events, stepping frames to
 * let its animations run. Some timers follow real time and are checked with the time scale at 0.
 */
#include "tests/game/level/HudTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/items/UseItemIngameSlotController.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GameplayMenu.h"
#include "game/level/ZombieModeManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {

// starts counts calls of the menu's start callback and events counts StartGame posts. They are
// kept apart because the tutorial run raises the first without the second.
struct HudFixture {
	test::HudTestWorld world;
	game::GameplayMenu *menu = nullptr;
	game::GamePlayUI *hud = nullptr;
	int starts = 0;
	int events = 0;

	explicit HudFixture(bool tutorialDone = true, engine::Vec2 screen = {1080.f, 1920.f}) : world(screen)
	{
		// The tutorial flag must be stored before the menu is pushed, since it decides which face
		// the menu opens with.
		world.Data().SetJoystickTut(tutorialDone);
		// Registered after the world is built, because building it clears the dispatcher and would
		// drop this listener.
		game::EventDispatcher::I().RegisterListener(this, game::EventID::StartGame,
			[this](const void *, const std::any &) { ++events; });
		menu = &world.PushMenu();
		// Set after PushMenu has stepped a frame, which is still early enough for the tutorial's
		// automatic start about a second later.
		menu->startPhase = [this] { ++starts; };
		hud = &game::GamePlayUI::Instance();
	}
	// The listener captures this, so it has to be gone before the fixture is; a later StartGame
	// would otherwise write to a dead object.
	~HudFixture() { game::EventDispatcher::I().RemoveListener(this, game::EventID::StartGame); }
	void StartPlay()
	{
		menu->Play();
		world.Step();
	}
};

TEST(GameplayMenu, PlayStartsOnceAndShowsTheHud)
{
	HudFixture f;
	EXPECT_TRUE(f.menu->IsHomeFaceShown());
	EXPECT_FALSE(f.menu->IsHudFaceShown());
	f.StartPlay();
	// Both calls come after play has begun and must change nothing, so each counter stays at 1.
	f.menu->Play();
	f.menu->CheckPlayCloseBooster();
	EXPECT_EQ(f.starts, 1);
	EXPECT_EQ(f.events, 1);
	EXPECT_TRUE(f.menu->IsHudFaceShown());
	EXPECT_FALSE(f.menu->IsHomeFaceShown());
}

// The home face showed neither which level Play starts nor what the player has.
TEST(GameplayMenu, HomeFaceShowsTheLevelToPlayAndTheBalances)
{
	test::HudTestWorld world;
	world.Data().SetJoystickTut(true);
	world.Data().SetLevelUnlocked(2);
	// Stored levels count from 0 and the label from 1, so 2 is shown as "Level: 3".
	world.Data().SetCurrentLevel(2);
	world.Data().SetCoin(1234);
	game::GameplayMenu &menu = world.PushMenu();
	world.Step();
	std::vector<engine::Text *> texts;
	menu.menuContent->GetComponentsInChildren(texts, true);
	// The text under the named piece of the face.
	auto text = [&](const char *name) -> std::string {
		// Climbs from each text through its parents until a name matches, so a label is found even
		// when the text sits deeper inside the named piece. With no match, "(none)" turns up in
		// the failed comparison instead of a crash.
		for(engine::Text *t : texts)
			for(const engine::Transform *at = &t->Owner().GetTransform(); at; at = at->Parent())
				if(at->Owner().Name() == name)
					return t->GetText();
		return "(none)";
	};
	EXPECT_EQ(text("levelText"), "Level: 3");
	EXPECT_EQ(text("coinText"), "1.2K");
	EXPECT_EQ(text("diamondText"), "0");
}

TEST(GameplayMenu, FirstPlayNeverShowsTheHomeFaceAndStartsASecondLater)
{
	HudFixture f(false);
	EXPECT_FALSE(f.menu->IsHomeFaceShown());
	EXPECT_TRUE(f.menu->IsHudFaceShown());
	// The start falls between 0.9 s and 1.1 s after opening, with no button pressed.
	f.world.RunSeconds(0.9f);
	EXPECT_EQ(f.starts, 0);
	f.world.RunSeconds(0.2f);
	EXPECT_EQ(f.starts, 1);
	// The tutorial run posts no StartGame.
	EXPECT_EQ(f.events, 0);
}

TEST(GamePlayUI, KillBarMovesAtThirtyUnitsPerSecondAndIgnoresCountsPastTheTotal)
{
	HudFixture f;
	f.StartPlay();
	f.hud->CheckZombieProgress(10, 50);
	EXPECT_FLOAT_EQ(f.hud->ZombieProgressTarget(), 0.2f);
	f.world.Step(3);
	EXPECT_NEAR(f.hud->zombieProgressValue->FillAmount(), 0.2f, 1e-5f);
	f.hud->CheckZombieProgress(50, 50);
	// At 30 units per second a 20 ms frame moves the bar by 0.6. From 0.2 one frame reaches 0.8,
	// still short of full, and the next one ends at 1.
	f.world.Step(1);
	EXPECT_LT(f.hud->zombieProgressValue->FillAmount(), 1.f);
	f.world.Step(2);
	EXPECT_FLOAT_EQ(f.hud->zombieProgressValue->FillAmount(), 1.f);
	f.hud->CheckZombieProgress(10, 50);
	// 51 of 50 is past the total and is dropped, so the target stays at the 10 / 50 = 0.2 set just
	// before.
	f.hud->CheckZombieProgress(51, 50);
	EXPECT_FLOAT_EQ(f.hud->ZombieProgressTarget(), 0.2f);
	// An empty level gives a target of 0 instead of dividing by zero.
	f.hud->CheckZombieProgress(0, 0);
	EXPECT_FLOAT_EQ(f.hud->ZombieProgressTarget(), 0.f);
}

TEST(GamePlayUI, BossBannerScalesInHidesTheKillBarAndScalesOut)
{
	HudFixture f;
	f.StartPlay();
	// Hiding a banner that was never shown must not bring it up.
	f.hud->ActiveBossNotifi(false, game::BossType::Boss_1);
	EXPECT_FALSE(f.hud->IsBossNotificationShown());
	f.hud->ActiveBossNotifi(true, game::BossType::Boss_3);
	EXPECT_TRUE(f.hud->IsBossNotificationShown());
	EXPECT_FALSE(f.hud->zombieProgressObject->ActiveSelf());
	EXPECT_EQ(f.hud->bossFillImage->FillAmount(), 0.f);
	// The banner starts at double size and shrinks to 1, which it must have reached 0.72 s later.
	EXPECT_EQ(f.hud->bossNotification->GetTransform().LocalScale().x, 2.f);
	f.world.RunSeconds(0.72f);
	EXPECT_NEAR(f.hud->bossNotification->GetTransform().LocalScale().x, 1.f, 1e-4f);
	f.hud->CheckBossProgress(30.f, 60.f);
	EXPECT_FLOAT_EQ(f.hud->bossFillImage->FillAmount(), 0.5f);
	// More health than the maximum is ignored, not clamped: the bar keeps 30 / 60 = 0.5 and does
	// not jump to 1.
	f.hud->CheckBossProgress(70.f, 60.f);
	EXPECT_FLOAT_EQ(f.hud->bossFillImage->FillAmount(), 0.5f);
	f.hud->ActiveBossNotifi(false, game::BossType::Boss_3);
	// Hiding takes time: the banner still counts as shown after 0.4 s and is gone by 0.8 s, when
	// the kill bar returns.
	f.world.RunSeconds(0.4f);
	EXPECT_TRUE(f.hud->IsBossNotificationShown());
	f.world.RunSeconds(0.4f);
	EXPECT_FALSE(f.hud->IsBossNotificationShown());
	EXPECT_TRUE(f.hud->zombieProgressObject->ActiveSelf());
}

TEST(GamePlayUI, BossTrackShowsOneIconPerBossOrTheZombieIcon)
{
	HudFixture f;
	f.StartPlay();
	// Without bosses the first icon stands for the zombies and the others are hidden.
	// zombieDefaultSprite is compared as a colour here, despite its name.
	f.hud->SetUpBossProgress({});
	EXPECT_TRUE(f.hud->bossProgressImages[0]->Owner().ActiveSelf());
	EXPECT_EQ(f.hud->bossProgressImages[0]->GetColour(), f.hud->zombieDefaultSprite);
	EXPECT_FALSE(f.hud->bossProgressImages[1]->Owner().ActiveSelf());
	// More bosses than icons: the icons that exist show the first ones.
	f.hud->SetUpBossProgress(std::vector<game::BossType>(6, game::BossType::Boss_2));
	for(engine::Image *icon : f.hud->bossProgressImages)
		EXPECT_TRUE(icon->Owner().ActiveSelf());
}

TEST(GamePlayUI, KillBannerDropsRequestsWhileShowingAndHidesAfterFiveRealSeconds)
{
	HudFixture f;
	f.StartPlay();
	f.hud->ActiveKillTextEffect("FIRST");
	f.hud->ActiveKillTextEffect("SECOND");
	engine::Text *label = f.hud->killTextEffect->GetComponent<engine::Text>();
	EXPECT_EQ(label->GetText(), "FIRST");
	f.world.Engine().Time().SetTimeScale(0.f);
	// Measured with game time stopped, so the banner must run on real time. 5.02 s is 251 frames,
	// one past the five seconds.
	f.world.RunSeconds(5.02f);
	EXPECT_FALSE(f.hud->killTextEffect->ActiveSelf());
	f.world.Engine().Time().SetTimeScale(1.f);
	f.hud->ActiveKillTextEffect("");
	const auto &texts = f.hud->killTextStrings;
	// The phrase is picked from killTextStrings, so the check accepts any entry and does not
	// depend on which one came up.
	EXPECT_NE(std::find(texts.begin(), texts.end(), label->GetText()), texts.end());
}

TEST(GamePlayUI, PowerBarFillsOverOneSecond)
{
	HudFixture f;
	f.StartPlay();
	// The power display is switched on by hand before its bar is given a value.
	f.menu->characterPowerObject->SetActive(true);
	f.hud->CheckPowTime(3.f, 4.f);
	f.world.RunSeconds(0.5f);
	// The target is 3 / 4 = 0.75, so halfway through the one-second fill the bar stands at 0.375.
	// One frame adds 0.015, which the tolerance of 0.02 covers.
	EXPECT_NEAR(f.hud->characterPowerValue->FillAmount(), 0.375f, 0.02f);
	f.world.RunSeconds(0.6f);
	EXPECT_FLOAT_EQ(f.hud->characterPowerValue->FillAmount(), 0.75f);
}

TEST(GamePlayUI, SlotsFillWithHealRocketAndTheHeldThirdItem)
{
	HudFixture f;
	auto &level = f.world.Create("Level").AddComponent<game::ZombieModeManager>();
	// Must be set before play starts, as the third slot takes its item from the level when the HUD
	// fills its slots.
	level.itemCollectTypeSlot3 = game::ItemIngameType::Shield;
	f.StartPlay();
	ASSERT_EQ(f.hud->listUseItemIngameSlot.size(), 3u);
	EXPECT_EQ(f.hud->listUseItemIngameSlot[0]->Type(), game::ItemIngameType::Heal);
	EXPECT_EQ(f.hud->listUseItemIngameSlot[1]->Type(), game::ItemIngameType::RocketRain);
	EXPECT_EQ(f.hud->listUseItemIngameSlot[2]->Type(), game::ItemIngameType::Shield);
	level.boomCollect = 3;
	// Writing boomCollect alone does not redraw the HUD; the event makes it read the new count.
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::UpdateBoom);
	EXPECT_TRUE(f.hud->iconBoom->ActiveSelf());
	EXPECT_EQ(f.hud->txt_ValueBoom->GetText(), "x3");
}

TEST(GamePlayUI, CountdownResumesPlayAfterThreeRealSeconds)
{
	HudFixture f;
	f.StartPlay();
	int continued = 0;
	// The counter's address serves as the listener key. The callback refers to that local, so it
	// is removed again before the test ends.
	game::EventDispatcher::I().RegisterListener(&continued, game::EventID::ContinueGame,
		[&](const void *, const std::any &) { ++continued; });
	f.hud->StartCountdown();
	EXPECT_EQ(f.world.Engine().Time().TimeScale(), 0.f);
	// The clock is stopped during the countdown, so the three seconds are real time: nothing at
	// 2.9 s, play resumed by 3.1 s.
	f.world.RunSeconds(2.9f);
	EXPECT_EQ(continued, 0);
	f.world.RunSeconds(0.2f);
	EXPECT_EQ(continued, 1);
	EXPECT_EQ(f.world.Engine().Time().TimeScale(), 1.f);
	EXPECT_FALSE(f.hud->countdownPanel->ActiveSelf());
	game::EventDispatcher::I().RemoveListener(&continued, game::EventID::ContinueGame);
}

TEST(GamePlayUI, MissionButtonStartsDisabledAndRunsItsAction)
{
	HudFixture f;
	f.StartPlay();
	EXPECT_FALSE(f.hud->IsMissionButtonActive());
	int runs = 0;
	f.hud->ActiveMissionIngame([&] { ++runs; });
	f.hud->missionIngameButton->Click();
	EXPECT_EQ(runs, 1);
	f.hud->DisableMissionIngame();
	EXPECT_FALSE(f.hud->IsMissionButtonActive());
}

TEST(GamePlayUI, EveryHudPieceStaysOnScreenInPortraitAndLandscape)
{
	// A tall, a wide and a nearly square screen, each with its own world because the size is fixed
	// when the world is built.
	for(const engine::Vec2 screen : {engine::Vec2{1080.f, 1920.f}, engine::Vec2{1920.f, 1080.f}, engine::Vec2{800.f, 600.f}})
	{
		SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
		HudFixture f(true, screen);
		f.StartPlay();
		f.world.Step(2);
		engine::GameObject *pieces[] = {f.hud->scoreTxtDoAnim, f.hud->zombieProgressObject,
			&f.menu->settingButton->Owner(), &f.hud->missionIngameButton->Owner(),
			&f.hud->listUseItemIngameSlot[0]->Owner(), &f.hud->listUseItemIngameSlot[2]->Owner(),
			&f.hud->fixedJoystick->Owner()};
		const engine::Canvas *canvas = f.hud->Owner().GetComponent<engine::RectTransform>()->RootCanvas();
		ASSERT_NE(canvas, nullptr);
		// The limits are in canvas units, the same as WorldRect, and not in screen pixels. Half a
		// unit of slack absorbs rounding.
		const engine::Vec2 size = canvas->CanvasSize();
		for(engine::GameObject *piece : pieces)
		{
			SCOPED_TRACE(std::string(piece->Name()));
			const engine::Rect r = piece->GetComponent<engine::RectTransform>()->WorldRect();
			EXPECT_GE(r.min.x, -0.5f);
			EXPECT_GE(r.min.y, -0.5f);
			EXPECT_LE(r.max.x, size.x + 0.5f);
			EXPECT_LE(r.max.y, size.y + 0.5f);
		}
		// The item buttons do not overlap each other.
		const engine::Rect a = f.hud->listUseItemIngameSlot[0]->Owner().GetComponent<engine::RectTransform>()->WorldRect();
		const engine::Rect b = f.hud->listUseItemIngameSlot[1]->Owner().GetComponent<engine::RectTransform>()->WorldRect();
		EXPECT_FALSE(a.Overlaps(b));
		// The floating stick is as big as the fixed one: on a short, wide screen it used to
		// keep its portrait size and cover half the playfield.
		const float fixedRadius = f.hud->fixedJoystick->Radius() *
			f.hud->fixedJoystick->Owner().GetComponent<engine::RectTransform>()->LocalScale().x;
		EXPECT_NEAR(f.hud->floatingJoystick->Radius(), fixedRadius, 0.5f);
	}
}

} // namespace
