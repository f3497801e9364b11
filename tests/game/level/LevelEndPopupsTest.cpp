/*
 * Tests the win, lose and revive popups from opening to leaving the level. EndedLevel sets up a
 * finished run, records scene changes in a list and scripts how the next rewarded ad ends; the
 * tests then push a popup, press its buttons and let real time pass. What counts is the player's
 * coin total before and after, which scene was asked for, and which popups are still open.
 */
#include "game/level/LevelEndFlow.h"
#include "game/level/LosePopup.h"
#include "game/level/RevivePopup.h"
#include "game/level/WinPopup.h"
#include "game/level/ZombieModeManager.h"

#include "support/GameTestWorld.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/store/API.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A level that has just ended: the controller with a run's coins, the reward fly-in, and
// the scene hand-over recorded instead of performed.
struct EndedLevel {
	test::GameTestWorld world;
	game::ZombieModeManager *zmm = nullptr;
	std::vector<game::LevelEndFlow::Destination> loads;

	explicit EndedLevel(int64_t coins = 0)
	{
		// The hook is static and captures this, so only one EndedLevel may exist at a time, it
		// must not be copied or moved, and the destructor has to clear the hook before the object
		// is gone.
		game::LevelEndFlow::loadOverride = [this](game::LevelEndFlow::Destination d) { loads.push_back(d); };
		zmm = &world.Create("ZombieModeManager").AddComponent<game::ZombieModeManager>();
		zmm->centralPosCharacter = &world.Create("Central").GetTransform();
		world.Create("Rewards").AddComponent<game::AddItemEffectManager>();
		world.Step();
		// Set after the first frame, so nothing the controller does while starting up can
		// overwrite the run's coins.
		zmm->coinCollect = coins;
		// Starts every test with an empty popup layer, so that Open reports only what the test
		// itself brought up.
		game::CanvasManager::Instance().PopAllLayer(game::eUILayer::Popup);
	}
	~EndedLevel() { game::LevelEndFlow::loadOverride = {}; }

	template<class Popup>
	Popup &Push(std::string_view id)
	{
		game::BaseUIMenu *menu = game::CanvasManager::Instance().Push(id);
		EXPECT_NE(menu, nullptr) << id;
		return *dynamic_cast<Popup *>(menu);
	}
	// The ad loaded at start-up is used up by a request nobody answers, so the next load
	// (the popup's) takes the scripted outcome.
	void ScriptRewarded(engine::AdOutcome outcome)
	{
		world.Platform().Ads().Script(engine::AdKind::Rewarded, {outcome});
		game::API::Instance().ShowReward([](bool) {}, game::RewardPlaceID::None);
		world.RunRealSeconds(3.0);
	}
	int64_t Coin() const { return game::GameData::I().Coin(); }
	int64_t Base() const
	{
		// The base reward is the larger of the two amounts, so a run with few coins can still pay
		// more than it collected.
		return std::max(zmm->coinCollectEndGame(), game::GameData::I().LowestCoinUpgradeCharacterCurrent());
	}
	bool Open(std::string_view id) const { return game::CanvasManager::Instance().IsPopupShow(id); }
};

} // namespace

TEST(WinPopup, MultiplierBandsOfTheArrow)
{
	const float minX = -game::WinPopup::kBarHalfWidth;
	// The entries sit on both sides of each band edge: 2 up to -175, 3 from -174 to -50, 5 from
	// -49 to 45, 3 from 46 to 172, and 2 from 173 on. The bands are not symmetric about zero, and
	// a position as far out as -400 still gives 2.
	const std::vector<std::pair<float, int>> table = {{minX, 2}, {-200.f, 2}, {-175.f, 2}, {-174.f, 3}, {-50.f, 3},
		{-49.f, 5}, {0.f, 5}, {45.f, 5}, {46.f, 3}, {172.f, 3}, {173.f, 2}, {300.f, 2}, {-400.f, 2}};
	for(const auto &[x, multiplier] : table)
		EXPECT_EQ(game::WinPopup::MultiplierAt(x, minX), multiplier) << "arrow at " << x;
}

TEST(WinPopup, PaysTheBaseAdvancesTheLevelAndGoesHomeAfterDeclining)
{
	EndedLevel level(10);
	game::GameData::I().Data.CurrentLevel = 1;
	game::GameData::I().Data.LevelUnlocked = 1;
	const int64_t before = level.Coin();
	// Read before the push, since opening the popup already advances the level counters.
	const int64_t base = level.Base();
	ASSERT_GE(base, 10) << "never less than the run's coins";
	auto &win = level.Push<game::WinPopup>(game::GlobalUIInfo::WinPopup);
	EXPECT_EQ(win.coinWin, base);
	EXPECT_EQ(game::GameData::I().CurrentLevel(), 2) << "the counters step on when the popup opens";
	level.world.RunRealSeconds(0.5);
	EXPECT_EQ(level.Coin(), before) << "the payout waits for the popup to settle";
	level.world.RunRealSeconds(6.0);
	EXPECT_EQ(level.Coin(), before + base);
	EXPECT_TRUE(win.loseItBtn->Owner().ActiveSelf()) << "the decline button shows after the coins landed";
	win.loseItBtn->Click();
	level.world.RunRealSeconds(6.0);
	EXPECT_EQ(level.loads, std::vector<game::LevelEndFlow::Destination>{game::LevelEndFlow::Destination::Home});
	EXPECT_EQ(level.Coin(), before + base) << "paid once";
}

TEST(WinPopup, AWatchedAdAtOncePaysBaseAndMultipliedBeforeGoingHome)
{
	EndedLevel level(10);
	const int64_t before = level.Coin();
	auto &win = level.Push<game::WinPopup>(game::GlobalUIInfo::WinPopup);
	const int64_t base = win.coinWin;
	level.world.Step();
	// Pressed after a single frame, before the base has been paid, so the ad reward and the base
	// payout overlap and neither may swallow the other.
	win.x2RewardBtn->Click();
	const int32_t multiplier = win.CurrentMultiplier();
	level.world.RunRealSeconds(15.0);
	EXPECT_EQ(level.loads.size(), 1u);
	// The multiplied reward comes on top of the base: a base of 10 with the arrow on 3 adds 10 +
	// 30 = 40 coins.
	EXPECT_EQ(level.Coin(), before + base + base * multiplier);
}

TEST(WinPopup, AnAdClosedEarlyPaysNoMultiplierAndRestartsTheArrow)
{
	EndedLevel level(10);
	level.ScriptRewarded(engine::AdOutcome::ClosedEarly);
	const int64_t before = level.Coin();
	auto &win = level.Push<game::WinPopup>(game::GlobalUIInfo::WinPopup);
	win.x2RewardBtn->Click();
	// The flag reads the other way round from its name: true means the arrow stands still, false
	// that it is moving.
	EXPECT_TRUE(win.canMove) << "the arrow stops while the ad shows";
	level.world.RunRealSeconds(12.0);
	EXPECT_FALSE(win.canMove);
	EXPECT_EQ(level.Coin(), before + win.coinWin);
	// Without a completed ad the popup does not leave for another scene by itself, so the player
	// can still choose.
	EXPECT_TRUE(level.loads.empty());
}

TEST(LosePopup, TheFallenHeroTurnsIntoAZombieAndStaysOne)
{
	EndedLevel level;
	auto &lose = level.Push<game::LosePopup>(game::GlobalUIInfo::LosePopup);
	auto *figure = lose.characterSkeleton->GetComponentInChildren<engine::SkeletonGraphic>(true);
	ASSERT_NE(figure, nullptr);
	// The animation state is read only after the figure has built its skeleton instance, hence the
	// frames in between and the fatal check.
	level.world.Step(2);
	ASSERT_TRUE(figure->InstanceExists());
	engine::TrackEntry *first = figure->State().GetCurrent(0);
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(first->animationName, "transform");
	EXPECT_FALSE(first->loop);
	level.world.RunRealSeconds(3.0);
	// Fetched again because the track now holds a different entry: the one-shot "transform" has
	// given way to the looping idle.
	engine::TrackEntry *then = figure->State().GetCurrent(0);
	ASSERT_NE(then, nullptr);
	EXPECT_EQ(then->animationName, "zombie_idle");
	EXPECT_TRUE(then->loop);
	EXPECT_EQ(level.world.ErrorCount(), 0);
}

TEST(LosePopup, ReplayDuringTheFlyInKeepsTheWholeBase)
{
	EndedLevel level(3);
	const int64_t before = level.Coin();
	auto &lose = level.Push<game::LosePopup>(game::GlobalUIInfo::LosePopup);
	const int64_t base = lose.coinValue;
	// After 1.2 s the base counts as paid while coins are still on their way, and replay is
	// pressed 0.2 s later. Leaving at that moment must neither cut the payout short nor pay it
	// twice.
	level.world.RunRealSeconds(1.2);
	ASSERT_TRUE(lose.BasePaid());
	level.world.RunRealSeconds(0.2);
	lose.replayButton->Click();
	level.world.RunRealSeconds(8.0);
	EXPECT_EQ(level.loads, std::vector<game::LevelEndFlow::Destination>{game::LevelEndFlow::Destination::Replay});
	EXPECT_EQ(level.Coin(), before + base);
}

TEST(LosePopup, MultiplyGrantsTwiceTheBaseOnlyWhenWatched)
{
	// Each outcome gets a fresh level, so the coin sums do not build on each other.
	for(const engine::AdOutcome outcome : {engine::AdOutcome::Completed, engine::AdOutcome::FailedToLoad,
			engine::AdOutcome::ClosedEarly})
	{
		EndedLevel level(5);
		level.ScriptRewarded(outcome);
		const int64_t before = level.Coin();
		auto &lose = level.Push<game::LosePopup>(game::GlobalUIInfo::LosePopup);
		const int64_t base = lose.coinValue;
		lose.getXCoinButton->Click();
		level.world.RunRealSeconds(12.0);
		const bool watched = outcome == engine::AdOutcome::Completed;
		// With a base of 5, a watched ad gives 5 + 10 = 15 and a failed one just 5. Only one
		// outcome is scripted, so the second press gets an ad that completes and lifts the failed
		// cases to 15 as well. After a watched ad the button is already gone and the second press
		// must add nothing.
		EXPECT_EQ(level.Coin(), before + (watched ? 3 * base : base)) << engine::AdOutcomeName(outcome);
		EXPECT_TRUE(level.Open(game::GlobalUIInfo::LosePopup)) << "the popup stays usable";
		// Offered again until one is watched, then gone.
		lose.getXCoinButton->Click();
		level.world.RunRealSeconds(12.0);
		EXPECT_EQ(level.Coin(), before + 3 * base) << engine::AdOutcomeName(outcome);
		EXPECT_FALSE(lose.getXCoinButton->Owner().ActiveSelf());
	}
}

TEST(RevivePopup, CountdownRunsAtTimeScaleZeroAndOpensTheLosePopup)
{
	EndedLevel level;
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::PauseGame);
	ASSERT_EQ(level.world.Engine().Time().TimeScale(), 0.f);
	auto &revive = level.Push<game::RevivePopup>(game::GlobalUIInfo::RevivePopup);
	EXPECT_FALSE(revive.closeBtn->Owner().ActiveSelf());
	// The button is due with 2 s left, so the countdown is 5 s long. The waits of 3.1 s and 2.1 s
	// each overshoot their mark by a small margin and add up to 5.2 s.
	level.world.RunRealSeconds(3.1);
	EXPECT_TRUE(revive.closeBtn->Owner().ActiveSelf()) << "the decline button shows with 2 s left";
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::LosePopup));
	level.world.RunRealSeconds(2.1);
	EXPECT_TRUE(level.Open(game::GlobalUIInfo::LosePopup));
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::RevivePopup));
}

TEST(RevivePopup, AWatchedAdRevivesAndAFailedOneResumesTheCountdown)
{
	EndedLevel level;
	// Puts the controller in the state of a run that was being played and has just been lost,
	// which is what a revive has to undo.
	level.zmm->isPlayGame = true;
	level.zmm->isLose = true;
	level.ScriptRewarded(engine::AdOutcome::FailedToShow);
	auto &revive = level.Push<game::RevivePopup>(game::GlobalUIInfo::RevivePopup);
	revive.ClickBtnRevive();
	EXPECT_FALSE(revive.IsCounting()) << "the countdown stops while the ad is asked for";
	level.world.RunRealSeconds(2.0);
	EXPECT_TRUE(revive.IsCounting()) << "a failed ad resumes it";
	// A failed ad must not revive, so the run is still lost when the countdown goes on.
	EXPECT_TRUE(level.zmm->isLose);

	// The scripted failure has been used up, so this second request runs through to the reward.
	revive.ClickBtnRevive();
	level.world.RunRealSeconds(10.0);
	EXPECT_FALSE(level.zmm->isLose) << "revived";
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::RevivePopup));
	EXPECT_FALSE(level.Open(game::GlobalUIInfo::LosePopup));
}
