// The app's way from start-up to the home and between the home and its screens, played
// through the input a player uses: taps on what is shown and the back key.

#include "support/GameTestWorld.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/data/NetworkManager.h"
#include "game/framework/BaseUIMenu.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PopupBody.h"
#include "game/framework/TransitionFX.h"
#include "game/level/GameplayMenu.h"
#include "game/shell/AppOpenAdManager.h"
#include "game/shell/ButtonSound.h"
#include "game/shell/GamePlayScene.h"
#include "game/shell/HomePopup.h"
#include "game/shell/ItemSelectLevelController.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/SelectLevelPopup.h"
#include "game/shell/ServiceRoot.h"
#include "game/shell/SplashSceneManager.h"
#include "game/shell/VibrationManager.h"
#include "game/store/API.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::GlobalUIInfo;

struct App {
	test::GameTestWorld world;
	engine::UiSystem *ui = nullptr;

	App() { ui = world.Engine().FindSystem<engine::UiSystem>(); }

	std::string_view SceneName() { return world.Engine().Scenes().ActiveSceneName(); }
	game::GameplayMenu *Menu()
	{
		return dynamic_cast<game::GameplayMenu *>(game::CanvasManager::Instance().FindOpen(GlobalUIInfo::GameplayMenu));
	}
	bool OnHome()
	{
		game::GameplayMenu *menu = SceneName() == game::GamePlayScene::kName ? Menu() : nullptr;
		// Shown and taking taps: the fade and the menu's first-second blocker take them.
		const game::TransitionFX *fade = game::TransitionFX::TryGet();
		return menu && menu->IsHomeFaceShown() && !game::SceneLoadManager::Instance().isLoading &&
			!(fade && (fade->IsCovering() || fade->IsFading())) &&
			!(menu->blockClickObj && menu->blockClickObj->ActiveSelf());
	}
	bool Open(std::string_view identifier) { return game::CanvasManager::Instance().IsPopupShow(identifier); }
	// Real frames until the test holds, at most seconds of them.
	bool RunUntil(double seconds, const std::function<bool()> &done)
	{
		for(double t = 0.0; t < seconds; t += 0.02)
		{
			if(done())
				return true;
			world.Step();
		}
		return done();
	}
	bool Tap(const std::string &path)
	{
		if(!world.TapShown(path))
			return false;
		world.RunRealSeconds(1.0);
		return true;
	}
	// Play goes through the start-of-level booster choice when it exists: closing it starts
	// the level, as the player's "no thanks" does.
	bool PlayAsked() { return game::GameplayMenu::isGamePlay || Open(GlobalUIInfo::BoosterItemPopup); }
	bool StartedPlay()
	{
		RunUntil(3.0, [] {
			const game::TransitionFX *fade = game::TransitionFX::TryGet();
			return !(fade && (fade->IsCovering() || fade->IsFading()));
		});
		if(Open(GlobalUIInfo::BoosterItemPopup))
			Tap("BoosterItemPopup/closeButton");
		return game::GameplayMenu::isGamePlay;
	}
	void Back()
	{
		world.Input().KeyPress("Escape");
		world.RunRealSeconds(1.0);
	}
	// A returning player's start-up, with the network reachable or not, run for seconds.
	void StartUp(bool reachable, double seconds)
	{
		game::GameData::I().SetJoystickTut(true);
		world.Platform().Info().SetReachable(reachable);
		world.Engine().Scenes().LoadSceneNow(game::SplashSceneManager::kSceneName);
		world.RunRealSeconds(seconds);
	}
	// A returning player (the first play is over) on the home of level index.
	void StartOnHome(int32_t levelIndex = 0, int32_t unlocked = 0)
	{
		game::GameData::I().SetJoystickTut(true);
		game::GameData::I().SetLevelUnlocked(unlocked);
		game::GameData::I().SetCurrentLevel(levelIndex);
		world.Engine().Scenes().LoadSceneNow(std::string(game::GamePlayScene::kName));
		world.RunRealSeconds(2.0);
	}
};

} // namespace

TEST(StartupFlow, AColdStartShowsTheSplashWhileLoadingThenTheHome)
{
	App app;
	app.StartUp(true, 1.0);
	ASSERT_EQ(app.SceneName(), game::SplashSceneManager::kSceneName);
	ASSERT_NE(app.ui->Find("logo"), nullptr);
	const std::optional<std::string> loading = app.ui->TextOf("loadingText");
	ASSERT_TRUE(loading);
	EXPECT_EQ(loading->rfind("Loading ", 0), 0u) << *loading;
	EXPECT_NE(*loading, "Loading 100%");

	ASSERT_TRUE(app.RunUntil(10.0, [&] { return app.OnHome(); })) << "the splash never gave way to the home";
	EXPECT_FALSE(game::NetworkManager::Exists()) << "the no-internet panel belongs to the splash";
	EXPECT_EQ(game::SceneLoadManager::Instance().LoadsDone(), 1);
	EXPECT_EQ(app.world.ErrorCount(), 0);
}

TEST(StartupFlow, AnOfflineStartWaitsOnTheNoInternetPanelUntilARetryFindsTheNetwork)
{
	App app;
	app.StartUp(false, 8.0);
	ASSERT_EQ(app.SceneName(), game::SplashSceneManager::kSceneName) << "offline play must not pass the splash";
	ASSERT_TRUE(game::NetworkManager::Instance().IsPanelShown());

	// Still offline: the retry checks again and the panel comes back.
	ASSERT_TRUE(app.Tap("NetworkManager/retryBtn"));
	EXPECT_TRUE(game::NetworkManager::Instance().IsPanelShown());
	EXPECT_EQ(app.SceneName(), game::SplashSceneManager::kSceneName);

	app.world.Platform().Info().SetReachable(true);
	ASSERT_TRUE(app.Tap("NetworkManager/retryBtn"));
	ASSERT_TRUE(app.RunUntil(5.0, [&] { return app.OnHome(); }));
	EXPECT_EQ(app.world.ErrorCount(), 0);
}

// Each screen the home opens closes with the back key, as its close button would; on
// the home itself the back key asks before quitting, and asking again keeps the game.
TEST(StartupFlow, TheBackKeyClosesEveryScreenOfTheHomeAndAsksBeforeQuitting)
{
	App app;
	app.StartOnHome(3, 5);
	ASSERT_TRUE(app.OnHome());
	const std::string_view screens[] = {GlobalUIInfo::SettingPopup, GlobalUIInfo::SelectLevelPopup,
		GlobalUIInfo::BossListPopup, GlobalUIInfo::DecorPopup, GlobalUIInfo::ShopItemIngamePopup};
	const char *buttons[] = {"GameplayMenu/settingHomeButton", "GameplayMenu/levelListButton",
		"GameplayMenu/bossListButton", "GameplayMenu/decorButton", "GameplayMenu/itemShopButton"};
	for(size_t i = 0; i < std::size(screens); ++i)
	{
		ASSERT_TRUE(app.Tap(buttons[i])) << buttons[i];
		ASSERT_TRUE(app.Open(screens[i])) << screens[i];
		app.Back();
		EXPECT_FALSE(app.Open(screens[i])) << screens[i] << " stayed open after the back key";
		EXPECT_FALSE(app.Open(GlobalUIInfo::QuitPopup)) << "one press closed " << screens[i] << " and asked to quit";
	}

	app.Back();
	ASSERT_TRUE(app.Open(GlobalUIInfo::QuitPopup));
	app.Back();
	EXPECT_FALSE(app.Open(GlobalUIInfo::QuitPopup));
	EXPECT_FALSE(app.world.Engine().QuitRequested());
	app.Back();
	ASSERT_TRUE(app.Tap("QuitPopup/quitButton"));
	EXPECT_TRUE(app.world.Engine().QuitRequested());
	EXPECT_EQ(app.world.ErrorCount(), 0);
}

// A side button shows only while its screen exists: a button with nothing behind it is
// hidden, never dead.
TEST(StartupFlow, TheHomeShowsASideButtonOnlyForARegisteredScreen)
{
	App app;
	app.StartOnHome();
	const struct {
		const char *button;
		std::string_view screen;
	} sides[] = {{"spinButton", GlobalUIInfo::SpinPopup}, {"dailyButton", GlobalUIInfo::DailyRewardPopup},
		{"shopButton", GlobalUIInfo::IAPShopPopup}, {"starterPackBtn", GlobalUIInfo::StarterPackPopup},
		{"squadButton", GlobalUIInfo::CharacterPopup}, {"goalsButton", GlobalUIInfo::AchievementPopup},
		{"levelListButton", GlobalUIInfo::SelectLevelPopup}, {"bossListButton", GlobalUIInfo::BossListPopup},
		{"decorButton", GlobalUIInfo::DecorPopup}};
	for(const auto &side : sides)
	{
		const bool registered = app.world.Engine().GetTemplates().HasTemplate(
			std::string(GlobalUIInfo::UIDefaultPath) + std::string(side.screen));
		const engine::GameObject *button = app.ui->Find(std::string("GameplayMenu/") + side.button);
		ASSERT_NE(button, nullptr) << side.button;
		EXPECT_EQ(button->ActiveInHierarchy(), registered) << side.button;
	}
}

TEST(StartupFlow, ReplayStartsTheSameLevelAgainWithoutStoppingOnTheHome)
{
	App app;
	app.StartOnHome(2, 3);
	game::SceneLoadManager::Instance().ReplayLevel();
	ASSERT_TRUE(app.RunUntil(6.0, [&] { return app.PlayAsked(); }));
	EXPECT_TRUE(app.StartedPlay());
	EXPECT_EQ(game::GameData::I().CurrentLevel(), 2);
	EXPECT_EQ(game::SceneLoadManager::Instance().LoadsDone(), 1);
}

// The world selector's title and arrows for the save's counters.
TEST(HomeWorldSelector, TitlesAndArrowsFollowTheCounters)
{
	EXPECT_EQ(game::HomePopup::WorldTitle(1), "WORLD 1");
	EXPECT_EQ(game::HomePopup::WorldTitle(2), "WORLD BONUS");
	EXPECT_EQ(game::HomePopup::WorldTitle(3), "WORLD 2");
	EXPECT_EQ(game::HomePopup::WorldTitle(4), "WORLD BONUS");
	const struct {
		int32_t current, unlocked, bonus;
		bool back, next;
	} cases[] = {
		{1, 1, -1, false, false}, {3, 3, -1, true, false}, {1, 4, -1, false, true},
		{3, 6, -1, true, true}, {5, 6, 6, true, false}, {5, 6, 4, true, true},
	};
	for(const auto &c : cases)
	{
		const auto arrows = game::HomePopup::WorldArrows(c.current, c.unlocked, c.bonus);
		EXPECT_EQ(arrows[0], c.back) << c.current << "/" << c.unlocked << "/" << c.bonus;
		EXPECT_EQ(arrows[1], c.next) << c.current << "/" << c.unlocked << "/" << c.bonus;
	}
}

TEST(HomeWorldSelector, PressingNextTwiceQuicklyMovesOneLevel)
{
	App app;
	app.StartOnHome(3, 6);
	ASSERT_TRUE(app.ui->Find("GameplayMenu/worldObject")->ActiveInHierarchy());
	EXPECT_EQ(app.ui->TextOf("GameplayMenu/worldText"), "WORLD 2");
	const std::optional<engine::Rect> next = app.ui->ScreenRectOf("GameplayMenu/nextWorldBtn");
	ASSERT_TRUE(next);
	app.world.Input().Tap(next->Centre());
	app.world.Step();
	app.world.Input().Tap(next->Centre());
	ASSERT_TRUE(app.RunUntil(5.0, [&] { return game::SceneLoadManager::Instance().LoadsDone() == 1 && app.OnHome(); }));
	EXPECT_EQ(game::GameData::I().CurrentLevel(), 4);
	EXPECT_EQ(app.ui->TextOf("GameplayMenu/worldText"), "WORLD BONUS");
}

// The level list from a table of saves: what each level shows and what a tap does.
TEST(SelectLevelPopup, ShowsEachLevelsStateForTheSaveAndOpensOnlyWhatMayBePlayed)
{
	using State = game::ItemSelectLevelController::State;
	const struct {
		int32_t unlocked;
		int32_t current;
	} saves[] = {{0, 0}, {3, 3}, {5, 2}, {8, 8}};
	for(const auto &save : saves)
	{
		App app;
		app.StartOnHome(save.current, save.unlocked);
		ASSERT_TRUE(app.Tap("GameplayMenu/levelListButton"));
		auto *list = dynamic_cast<game::SelectLevelPopup *>(
			game::CanvasManager::Instance().FindOpen(GlobalUIInfo::SelectLevelPopup));
		ASSERT_NE(list, nullptr);
		ASSERT_EQ(list->items.size(), 9u);
		for(const game::ItemSelectLevelController *item : list->items)
		{
			const State expected = item->level <= save.unlocked ? State::Completed
				: item->level == save.unlocked + 1                ? State::Open
																	: State::Locked;
			EXPECT_EQ(item->CurrentState(), expected) << "level " << item->level << " of save " << save.unlocked;
			EXPECT_EQ(item->iconLock->ActiveSelf(), expected == State::Locked);
			EXPECT_EQ(item->bonusMark->ActiveSelf(), item->level >= 3 && item->level % 2 == 1) << item->level;
			EXPECT_EQ(item->currentMark->ActiveSelf(), item->level == save.current + 1);
		}
		// A locked level does nothing; the next one to play opens.
		if(save.unlocked + 2 <= 9)
		{
			ASSERT_TRUE(app.Tap("SelectLevelPopup/level" + std::to_string(save.unlocked + 2)));
			EXPECT_TRUE(app.Open(GlobalUIInfo::SelectLevelPopup));
			EXPECT_EQ(game::GameData::I().CurrentLevel(), save.current);
		}
		const int32_t open = std::min(save.unlocked + 1, 9);
		ASSERT_TRUE(app.Tap("SelectLevelPopup/level" + std::to_string(open)));
		ASSERT_TRUE(app.RunUntil(5.0, [&] { return game::SceneLoadManager::Instance().LoadsDone() == 1 && app.OnHome(); }));
		EXPECT_EQ(game::GameData::I().CurrentLevel(), open - 1);
		EXPECT_EQ(app.world.ErrorCount(), 0);
	}
}

// The confirm key (Return, and a game pad's A) presses the shown screen's main button:
// Retry on the no-internet panel, Play on the home; a popup over the home takes it.
TEST(StartupFlow, TheConfirmKeyRetriesOnTheSplashAndPlaysFromTheHome)
{
	App app;
	app.StartUp(false, 6.0);
	ASSERT_TRUE(game::NetworkManager::Instance().IsPanelShown());
	app.world.Platform().Info().SetReachable(true);
	app.world.Input().KeyPress("Return");
	ASSERT_TRUE(app.RunUntil(5.0, [&] { return app.OnHome(); }));

	ASSERT_FALSE(game::GameplayMenu::isGamePlay);
	ASSERT_TRUE(app.Tap("GameplayMenu/decorButton"));
	ASSERT_TRUE(app.Open(GlobalUIInfo::DecorPopup));
	app.world.Input().KeyPress("Return");
	app.world.RunRealSeconds(1.0);
	EXPECT_FALSE(app.PlayAsked()) << "a popup over the home keeps Play from the key";
	app.Back();
	app.world.Input().KeyPress("Return");
	app.world.RunRealSeconds(1.0);
	EXPECT_TRUE(app.StartedPlay());
}

TEST(VibrationManager, PlaysOnlyWhileVibrationIsOnAndNothingPastSoftImpact)
{
	App app;
	engine::Haptics &haptics = app.world.Platform().GetHaptics();
	haptics.ClearRequests();
	game::GameData::I().SetVibrate(true);
	game::VibrationManager::Vibrate(app.world.Engine(), game::HapticType::SoftImpact);
	game::VibrationManager::Vibrate(app.world.Engine(), game::HapticType::None);
	EXPECT_EQ(haptics.Requests().size(), 1u);
	game::GameData::I().SetVibrate(false);
	game::VibrationManager::Vibrate(app.world.Engine(), game::HapticType::HeavyImpact);
	EXPECT_EQ(haptics.Requests().size(), 1u);
}

namespace {

// A stand-in for a screen another part of the game builds: the home only needs it to exist.
void RegisterStandIn(engine::Engine &engine, std::string_view identifier)
{
	engine.GetTemplates().RegisterTemplate(std::string(GlobalUIInfo::UIDefaultPath) + std::string(identifier),
		[](engine::GameObject &root, const engine::TemplateArgs &) {
			root.AddComponent<game::BaseUIMenu>();
			game::PopupBody::Build(root, "Stand-in", {600.f, 600.f});
		});
}

} // namespace

// The timed pack offer: it starts on the first home, counts down in real time, and is
// gone for good once its hours have passed (a stamp that does not read starts afresh).
TEST(HomePackOffer, StartsCountsDownAndClosesForGood)
{
	const struct {
		const char *name;
		int64_t startedSecondsAgo;  // < 0: no offer stored yet
		bool shown;
	} cases[] = {{"fresh", -1, true}, {"an hour in", 3600, true}, {"25 hours ago", 25 * 3600, false}};
	for(const auto &c : cases)
	{
		App app;
		RegisterStandIn(app.world.Engine(), GlobalUIInfo::StarterPackPopup);
		game::FirebaseRemote::Instance().iAPConfig.TimeResetEvent = 24;
		const engine::WallClock &clock = app.world.Platform().Clock();
		game::GameData::I().SetTimeEvent(
			c.startedSecondsAgo < 0 ? "" : engine::FormatDateTime(clock.ToLocal(clock.NowEpochSeconds() - c.startedSecondsAgo)));
		app.StartOnHome();
		const engine::GameObject *button = app.ui->Find("GameplayMenu/starterPackBtn");
		ASSERT_NE(button, nullptr);
		EXPECT_EQ(button->ActiveInHierarchy(), c.shown) << c.name;
		EXPECT_FALSE(game::GameData::I().TimeEvent().empty()) << c.name;
		if(!c.shown)
			continue;
		const float left = game::HomePopup::Instance().TimeRemaining();
		EXPECT_NEAR(left, 24.f * 3600.f - static_cast<float>(std::max<int64_t>(c.startedSecondsAgo, 0)), 3.f) << c.name;
		app.world.RunRealSeconds(3.0);
		EXPECT_NEAR(game::HomePopup::Instance().TimeRemaining(), left - 3.f, 1.01f) << c.name;
		const std::optional<std::string> text = app.ui->TextOf("starterPackBtn/timer");
		ASSERT_TRUE(text);
		EXPECT_EQ(text->size(), 8u) << *text;
	}
}

TEST(HomePackOffer, AnOfferEndingMidCountClosesOnTheNextTick)
{
	App app;
	RegisterStandIn(app.world.Engine(), GlobalUIInfo::StarterPackPopup);
	game::FirebaseRemote::Instance().iAPConfig.TimeResetEvent = 1;
	const engine::WallClock &clock = app.world.Platform().Clock();
	game::GameData::I().SetTimeEvent(engine::FormatDateTime(clock.ToLocal(clock.NowEpochSeconds() - 3599)));
	app.StartOnHome();
	app.world.RunRealSeconds(3.0);
	EXPECT_FALSE(app.ui->Find("GameplayMenu/starterPackBtn")->ActiveInHierarchy());
}

// The daily reward opens by itself on the home when a step is due, not twice in a day.
TEST(HomeDailyPrompt, OpensWhenAStepIsDue)
{
	const struct {
		int32_t day;
		bool claimedToday;
		bool opens;
	} cases[] = {{2, false, true}, {2, true, false}, {0, false, false}, {7, false, false}};
	for(const auto &c : cases)
	{
		App app;
		RegisterStandIn(app.world.Engine(), GlobalUIInfo::DailyRewardPopup);
		game::GameData::I().SetDay(c.day);
		const int32_t today = app.world.Platform().Clock().LocalNow().dayOfYear;
		game::GameData::I().SetDayClamReward(c.claimedToday ? today : today - 1);
		app.StartOnHome();
		EXPECT_EQ(app.Open(GlobalUIInfo::DailyRewardPopup), c.opens) << "day " << c.day;
	}
}

TEST(ButtonSound, EveryButtonOfAScreenClicks)
{
	App app;
	app.StartOnHome(1, 3);
	auto *null = dynamic_cast<engine::NullAudioBackend *>(&engine::AudioService::Of(app.world.Engine())->Audio().Backend());
	ASSERT_NE(null, nullptr);
	const auto clicks = [&] {
		int n = 0;
		for(const engine::AudioEvent &e : null->Events())
			n += e.kind == engine::AudioEventKind::Effect && e.name == game::ButtonSound::kClip;
		return n;
	};
	null->ClearEvents();
	ASSERT_TRUE(app.Tap("GameplayMenu/bossListButton"));
	ASSERT_TRUE(app.Tap("BossListPopup/closeBtn"));
	EXPECT_EQ(clicks(), 2);
}

// Entering the splash again keeps the one set of services the first start made.
TEST(StartupFlow, EnteringTheSplashAgainKeepsOneSetOfServices)
{
	App app;
	app.StartUp(true, 1.0);
	game::GameData *data = &game::GameData::I();
	game::SceneLoadManager::Instance().LoadSceneWithName(game::SplashSceneManager::kSceneName);
	ASSERT_TRUE(app.RunUntil(10.0, [&] { return app.OnHome(); }));
	EXPECT_EQ(&game::GameData::I(), data);
	std::vector<engine::GameObject *> roots;
	for(engine::GameObject *object : app.world.Scene().Roots())
		if(object->Name() == game::ServiceRoot::kName)
			roots.push_back(object);
	EXPECT_EQ(roots.size(), 1u);
}

TEST(AppOpenAdManager, ShowsOnlyToAReturningPlayerWhoseAdsAreOn)
{
	App app;
	game::API *api = game::API::TryGet();
	ASSERT_NE(api, nullptr);
	game::AppOpenAdManager ad;
	ad.Prepare(api, true);
	EXPECT_FALSE(ad.canShowFirstTime) << "never on the very first launch";
	ad.Prepare(api, false);
	EXPECT_EQ(ad.canShowFirstTime, api->CanShowAds());
	api->SetIsRemoveAds(true);
	ad.Prepare(api, false);
	EXPECT_FALSE(ad.canShowFirstTime);
	bool answered = false;
	ad.Show(api, [&](bool shown) { answered = !shown; });
	EXPECT_TRUE(answered) << "nothing to show answers at once";
}

// A game pad through SDL's own event queue: B is the back key, A the confirm key, and
// the left stick leaves the joystick when it comes back to the centre.
TEST(GamePad, BGoesBackAndAConfirmsOnTheHome)
{
	App app;
	app.StartOnHome(1, 3);
	SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
	const auto press = [&](Uint8 button) {
		for(Uint32 type : {Uint32(SDL_CONTROLLERBUTTONDOWN), Uint32(SDL_CONTROLLERBUTTONUP)})
		{
			SDL_Event e{};
			e.type = type;
			e.cbutton.button = button;
			SDL_PushEvent(&e);
			app.world.Step();
		}
		app.world.RunRealSeconds(1.0);
	};
	ASSERT_TRUE(app.Tap("GameplayMenu/decorButton"));
	ASSERT_TRUE(app.Open(GlobalUIInfo::DecorPopup));
	press(SDL_CONTROLLER_BUTTON_B);
	EXPECT_FALSE(app.Open(GlobalUIInfo::DecorPopup));
	press(SDL_CONTROLLER_BUTTON_A);
	EXPECT_TRUE(app.StartedPlay());
	SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The skin hint after the tutorial level dropped a skin: it waits until the upgrade
// lesson is done, dims the home with only the squad button usable, and goes once used.
TEST(HomeSelectSkinHint, ShowsOnlyAfterTheUpgradeLessonAndLeadsToTheSquad)
{
	const struct {
		bool upgradeTut;
		int32_t skinWorn;
		bool hint;
	} cases[] = {{false, 0, false}, {true, 2, false}, {true, 0, true}};
	for(const auto &c : cases)
	{
		App app;
		RegisterStandIn(app.world.Engine(), GlobalUIInfo::CharacterPopup);
		game::GameData &data = game::GameData::I();
		data.SetUpgradeTut(c.upgradeTut);
		data.SetSelectSkinTut(false);
		data.SetIdSelectSkinTut(2);
		data.SetSkinByIdCharacter(0, c.skinWorn);
		app.StartOnHome(1, 1);
		EXPECT_EQ(game::HomePopup::Instance().isShowSelectSkinHome, c.hint) << c.upgradeTut << "/" << c.skinWorn;
		if(c.skinWorn == 2)
		{
			EXPECT_TRUE(data.SelectSkinTut()) << "the skin already worn ends the hint";
		}
		if(!c.hint)
		{
			ASSERT_TRUE(app.Tap("GameplayMenu/playButton"));
			EXPECT_TRUE(app.StartedPlay()) << "Play stays usable";
			continue;
		}
		ASSERT_TRUE(app.Tap("GameplayMenu/playButton"));
		EXPECT_FALSE(app.PlayAsked()) << "the dim keeps Play";
		ASSERT_TRUE(app.Tap("GameplayMenu/squadButton"));
		EXPECT_FALSE(game::HomePopup::Instance().isShowSelectSkinHome);
		EXPECT_TRUE(app.Open(GlobalUIInfo::CharacterPopup));
		EXPECT_EQ(data.CharacterType(), 0);
	}
}
