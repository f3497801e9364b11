#include "scenarios/ScenarioRun.h"
#include "support/AllocationCounter.h"
#include "support/TempFolder.h"

#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/SaveGameManager.h"
#include "game/level/GameplayMenu.h"
#include "game/level/PhaseManager.h"
#include "game/missions/AchievementManager.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/level/RoomController.h"
#include "game/level/WinPopup.h"
#include "game/level/ZombieModeManager.h"
#include "game/rewards/AddItemEffectManager.h"
#include "game/shell/GameRegistration.h"
#include "game/shell/HeadlessRun.h"
#include "game/shell/RunRecorder.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using test::LevelRun;

// A run's invariants besides its result: nothing logged as an error, nothing handed
// back to the pool twice.
struct Watched {
	engine::LogCapture log;
	game::HeadlessRun::Summary summary;
	int doubleReleases = 0;

	void Play(const engine::Settings &settings)
	{
		std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, settings.saveDir);
		summary = game::HeadlessRun::Run(*engine);
		if(game::PoolingManager *pool = game::PoolingManager::TryGet())
			doubleReleases = pool->DoubleReleaseCount();
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
	}
};

TEST(LevelScenario, TheBotWinsTheFirstLevelOnAFreshSave)
{
	Watched run;
	run.Play(LevelRun(1, 1));
	EXPECT_EQ(run.summary.result, "win") << run.summary.ToJsonLine();
	EXPECT_GT(run.summary.kills, 0);
	EXPECT_GE(run.summary.alive, 1);
	EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(run.doubleReleases, 0);
}

TEST(LevelScenario, OneSeedPlaysTheSameGameTwice)
{
	Watched first, second;
	first.Play(LevelRun(2, 7, 60.f));
	second.Play(LevelRun(2, 7, 60.f));
	EXPECT_EQ(first.summary.ToJsonLine(), second.summary.ToJsonLine());
	EXPECT_GT(first.summary.frames, 0);
}

// Every shipped level comes to an end (won, or lost for good) well inside the time a
// player would give it.
class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, EndsInAWinOrALoss)
{
	Watched run;
	run.Play(LevelRun(GetParam(), 3));
	EXPECT_NE(run.summary.result, "timeout") << run.summary.ToJsonLine();
	EXPECT_EQ(run.summary.level, GetParam());
	// The bot takes the revive offer at most twice; more would be a run going on
	// through a replay, or a tap meant for a covered button pressing the offer.
	EXPECT_LE(run.summary.revives, 2) << run.summary.ToJsonLine();
	EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
	EXPECT_EQ(run.doubleReleases, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(1, 10));

// The squad falls; the bot watches the revive ad and the level goes on with the member
// that fell last standing again.
TEST(LevelScenario, ALostLevelRevivedByAWatchedAdContinues)
{
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(LevelRun(1, 2), "");
	engine::MainLoop loop(*engine);
	loop.RunHeadless(8.f, [] {
		const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
		return level && level->isPlayGame && !level->listPlayerAlive.empty();
	});
	game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_NE(level, nullptr);
	ASSERT_TRUE(level->isPlayGame);
	const std::vector<game::CharacterZombieBase *> squad = level->listPlayerAlive;
	for(game::CharacterZombieBase *member : squad)
		member->Hit(1'000'000'000);
	loop.RunHeadless(1.f, {});
	EXPECT_TRUE(level->isLose);

	loop.RunHeadless(20.f, [&] { return !level->isLose; });
	EXPECT_FALSE(level->isLose);
	EXPECT_EQ(level->listPlayerAlive.size(), 1u);
	EXPECT_EQ(game::RunRecorder::Of(*engine)->Revives(), 1);
	engine.reset();
	engine::Services::ResetAll();
}

// Whatever the ads do, the bot presses the revive offer's ad once, the failure leaves the
// offer usable, the bot declines and the level ends on the lose screen; only an ad that
// was on screen reports being hidden.
struct AdPath {
	const char *outcome;
	std::optional<engine::AdOutcome> shown;   // what the rewarded ad reported, if it was asked to show
	bool hidden;
};

class FailingAds : public testing::TestWithParam<AdPath> {};

TEST_P(FailingAds, TakeTheBotThroughTheOfferToTheLoseScreen)
{
	engine::Settings settings = LevelRun(1, 2);
	settings.adsOutcome = GetParam().outcome;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	auto recorder = std::make_shared<engine::AnalyticsRecorder>();
	engine::PlatformServices::Of(*engine)->Analytics().AddSink(recorder);
	engine::MainLoop loop(*engine);
	loop.RunHeadless(8.f, [] {
		const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
		return level && level->isPlayGame && !level->listPlayerAlive.empty();
	});
	game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_TRUE(level && level->isPlayGame);
	const std::vector<game::CharacterZombieBase *> squad = level->listPlayerAlive;
	for(game::CharacterZombieBase *member : squad)
		member->Hit(1'000'000'000);
	const auto loseShown = [] {
		return game::CanvasManager::TryGet() && game::CanvasManager::TryGet()->IsPopupShow(game::GlobalUIInfo::LosePopup);
	};
	loop.RunHeadless(30.f, loseShown);
	EXPECT_TRUE(loseShown());
	EXPECT_TRUE(level->isLose);
	EXPECT_EQ(game::RunRecorder::Of(*engine)->Revives(), 0);

	const auto &calls = engine::PlatformServices::Of(*engine)->Ads().CallLog();
	const auto rewarded = std::find_if(calls.begin(), calls.end(),
		[](const engine::AdCall &call) { return call.kind == engine::AdKind::Rewarded; });
	if(GetParam().shown)
	{
		ASSERT_NE(rewarded, calls.end());
		EXPECT_EQ(rewarded->outcome, *GetParam().shown);
	}
	else
		EXPECT_EQ(rewarded, calls.end());
	const bool hidden = std::any_of(recorder->Records().begin(), recorder->Records().end(),
		[](const engine::AnalyticsRecord &record) {
			return std::any_of(record.params.begin(), record.params.end(),
				[](const engine::AnalyticsParam &param) { return param.key == "AdHidden"; });
		});
	EXPECT_EQ(hidden, GetParam().hidden);
	engine.reset();
	engine::Services::ResetAll();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailingAds,
	testing::Values(AdPath{"closed", engine::AdOutcome::ClosedEarly, true},
		AdPath{"noshow", engine::AdOutcome::FailedToShow, false}, AdPath{"failed", std::nullopt, false}),
	[](const auto &info) { return std::string(info.param.outcome); });

// Steady play allocates nothing per frame: a level well into its fight, each frame of
// ten game seconds counted, with the squad standing and shooting on its own and with
// the bot playing. Hits, deaths, coin drops and the tweens, clips, routines and calls
// they start reuse what earlier ones had; the pool holds, from the level's load, the
// zombies, bosses and coins its rooms can have out at once. Level 5 is a bonus level
// whose coin zombies shower coins on every hit; level 8 the largest map, with six kinds
// and five bosses; levels 2 and 8 have turrets and drones fighting alongside.
struct SteadyCase {
	int level;
	bool bot;
	int64_t allowedTotal;
	int64_t allowedInAFrame;

	friend void PrintTo(const SteadyCase &c, std::ostream *out)
	{
		*out << "level " << c.level << (c.bot ? " with the bot" : " without the bot");
	}
};

class SteadyPlay : public testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyPlay, DoesNotAllocateEveryFrame)
{
	engine::Settings settings = LevelRun(GetParam().level, 1);
	settings.autoplay = GetParam().bot;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	engine::MainLoop loop(*engine);
	const auto finished = [&] { return game::HeadlessRunFinished(*engine); };
	// Through start-up to the level's first second of play, then well into its fight.
	loop.RunHeadless(30.f, [] {
		const game::ZombieModeManager *playing = game::ZombieModeManager::TryGet();
		return playing && playing->isPlayGame;
	});
	loop.RunHeadless(19.f, finished);
	// The first play's scripted steps (the walk, the first zombies, the teammate, the
	// mission) are events of their own: steady play is the room's fight after them.
	loop.RunHeadless(120.f, [&] {
		const game::GamePlayTutorial *tutorial = game::GamePlayTutorial::TryGet();
		return finished() || !tutorial || tutorial->isKillZombieEndGame;
	});
	loop.RunHeadless(3.f, finished);
	const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_NE(level, nullptr);
	ASSERT_TRUE(level->isPlayGame && !level->isWin);

	// Only frames of play count: a squad going down opens the revive popup, whose first
	// showing, ad and analytics reach the heap, and the frames until it is back in play
	// are left out.
	// A paused level (a tutorial page, a mission's popup over it) is not in play either.
	const auto inPlay = [&] { return level->isPlayGame && !level->isWin && !level->isLose && engine->Time().TimeScale() > 0.f; };
	// Nor do the few frames in which a room or one of its waves is cleared (its milestone is
	// saved and sent), play moves into another room (the HUD takes its schedule) or someone
	// joins the squad (a new member is made), nor those in which a screen opens or closes (a tutorial
	// page, a mission's popup), a mission is done or an achievement reached (its notice and
	// save): events of a level, not of its frames.
	const auto milestones = [&] {
		size_t events = level->listPlayer.size() * 10000;
		events += static_cast<size_t>(std::max(0, game::GameData::I().MaxWave())) * 1000;
		// Writing the save allocates (a skin picked up, a wave's record, a boss's defeat).
		events += static_cast<size_t>(game::SaveGameManager::I().SaveCalls()) * 1'000'000'000'000'000ull;
		events += static_cast<size_t>(level->usedMissionCount) * 1'000'000;
		events += game::GameData::I().JoystickTut() ? 100'000'000'000ull : 0;
		if(const game::CanvasManager *stack = game::CanvasManager::TryGet())
			events += static_cast<size_t>(stack->GetUIStackCount(game::eUILayer::Popup)) * 100'000'000;
		if(game::AchievementManager::IsInstanceValid())
			for(const game::AchievementState &state : game::AchievementManager::I().States)
				events += state.Achieved ? 10'000'000'000ull : 0;
		if(const game::PhaseManager *phase = game::PhaseManager::TryGet())
		{
			events += static_cast<size_t>(phase->indexCurrentRoom) * 100;
			// A teammate dropped (its plane and figure are made) is an event too.
			events += phase->listPosSpawnHasTeamate.size() * 1'000'000'000'000ull;
			for(const game::RoomController *room : phase->listRoomOfMap)
				events += room && room->isWin ? 1 : 0;
		}
		return events;
	};
	const engine::Micros frame = engine->GetSettings().headlessFrameMicros;
	int64_t total = 0, worst = 0, frames = 0;
	for(int stepped = 0; frames < 500 && stepped < 1500 && !finished(); ++stepped)
	{
		const bool playing = inPlay();
		const size_t milestonesBefore = milestones();
		const int64_t before = test::AllocationCount();

		engine->StepFrame(frame);
		const int64_t made = test::AllocationCount() - before;
		if(!playing || !inPlay() || milestones() != milestonesBefore)
			continue;
		++frames;
		total += made;
		worst = std::max(worst, made);
	}
	EXPECT_GE(frames, 250);
	EXPECT_LE(total, GetParam().allowedTotal) << total << " in " << frames << " frames";
	EXPECT_LE(worst, GetParam().allowedInAFrame);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

INSTANTIATE_TEST_SUITE_P(Levels, SteadyPlay,
	// The first play's fight on a fresh save brings the tutorial teammate by plane and
	// its new member: a few allocations of those flights remain in its window.
	// On levels 2 and 8 a teammate's plane arrives and drops its figure inside the window
	// (the plane's clip callbacks and the teammate's record are made then), and on level 2
	// a hit effect outgrows its pool once.
	testing::Values(SteadyCase{1, false, 0, 0}, SteadyCase{1, true, 16, 4}, SteadyCase{2, true, 12, 8}, SteadyCase{4, true, 0, 0},
		SteadyCase{5, true, 0, 0}, SteadyCase{8, true, 4, 3}),
	[](const testing::TestParamInfo<SteadyCase> &info) {
		return "Level" + std::to_string(info.param.level) + (info.param.bot ? "WithTheBot" : "WithoutTheBot");
	});

// A won level moves the save on to the next one, and a new start of the app finds it.
TEST(LevelScenario, TheProgressOfAWinIsSavedAndLoadsBack)
{
	test::TempFolder folder;
	engine::Settings settings = LevelRun(1, 1);
	settings.saveDir = folder.Path();
	Watched run;
	run.Play(settings);
	ASSERT_EQ(run.summary.result, "win") << run.summary.ToJsonLine();

	engine::Settings again = settings;
	again.level.reset();
	again.autoplay = false;
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(again, folder.Path());
	engine->StepFrame(20'000);
	EXPECT_EQ(game::GameData::I().CurrentLevel(), 1);
	// The first play is over: the next start waits on the home face for Play.
	EXPECT_TRUE(game::GameData::I().JoystickTut());
	engine::MainLoop(*engine).RunHeadless(2.f, {});
	EXPECT_FALSE(game::GameplayMenu::isGamePlay);
	engine.reset();
	engine::Services::ResetAll();
}

// A won level pays through the fly-in: the panel's coins are in the store the moment the
// payout starts, the balance counters come up over the win screen and count up icon by
// icon with a pulse each, and they end on the stored balance.
TEST(LevelScenario, AWinsPayoutFliesIntoTheBalanceCounters)
{
	// A player who does not watch ads: the bot takes the base payout and declines the rest.
	engine::Settings settings = LevelRun(3, 1);
	settings.adsOutcome = "closed";
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(settings, "");
	engine::MainLoop loop(*engine);
	const auto winPopup = [] {
		game::CanvasManager *stack = game::CanvasManager::TryGet();
		return stack ? dynamic_cast<game::WinPopup *>(stack->FindOpen(game::GlobalUIInfo::WinPopup)) : nullptr;
	};
	loop.RunHeadless(120.f, [&] { return winPopup() != nullptr; });
	game::WinPopup *popup = winPopup();
	ASSERT_NE(popup, nullptr) << "level 3 seed 1 is won";
	ASSERT_TRUE(game::AddItemEffectManager::Exists()) << "the gameplay scene has the reward fly-in";
	game::AddItemEffectManager &rewards = game::AddItemEffectManager::Instance();
	engine::GameObject *bar = rewards.Owner().FindChild("RewardCanvas/BalanceBar");
	ASSERT_NE(bar, nullptr);
	EXPECT_FALSE(bar->ActiveSelf()) << "the counters are up only while rewards come in";
	const int64_t before = game::GameData::I().Coin();
	engine::Haptics &haptics = engine::PlatformServices::Of(*engine)->GetHaptics();
	haptics.ClearRequests();

	loop.RunHeadless(5.f, [&] { return rewards.countShowUI > 0; });
	ASSERT_GT(rewards.countShowUI, 0) << "the payout starts";
	const int64_t paid = popup->coinWin;
	ASSERT_GT(paid, 0);
	EXPECT_EQ(game::GameData::I().Coin(), before + paid) << "credited in full as the fly-in starts";
	EXPECT_TRUE(bar->ActiveSelf());
	EXPECT_EQ(game::AddItemEffectManager::DisplayedBalance(game::ItemResourceType::Coin), before);
	engine::Text *counter = bar->FindChild("coinBalance/value")->GetComponent<engine::Text>();

	// Icons leave 0.1 s apart and fly 1 s each.
	loop.RunHeadless(1.45f, {});
	const int64_t halfway = game::AddItemEffectManager::DisplayedBalance(game::ItemResourceType::Coin);
	EXPECT_GT(halfway, before) << "the first icons have landed";
	EXPECT_LT(halfway, before + paid) << "the last have not";
	EXPECT_EQ(counter->GetText(), game::AbbrevationUtility::AbbreviateNumber(halfway));

	loop.RunHeadless(3.f, [&] { return rewards.countShowUI == 0; });
	EXPECT_EQ(rewards.countShowUI, 0);
	EXPECT_EQ(game::AddItemEffectManager::DisplayedBalance(game::ItemResourceType::Coin), before + paid);
	EXPECT_EQ(counter->GetText(), game::AbbrevationUtility::AbbreviateNumber(before + paid));
	EXPECT_EQ(game::GameData::I().Coin(), before + paid) << "nothing credited twice";
	EXPECT_EQ(haptics.Requests().size(), 10u) << "a pulse per landed icon";
	loop.RunHeadless(1.5f, {});
	EXPECT_FALSE(bar->ActiveSelf());
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

// A popup that covers the level (the roster, the shop) silences the squad's emitters
// until the last such popup closes.
TEST(LevelScenario, TheSquadFallsSilentUnderACoveringPopup)
{
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(LevelRun(1, 1), "");
	engine::MainLoop loop(*engine);
	loop.RunHeadless(8.f, [] {
		const game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
		return level && level->isPlayGame && !level->listPlayerAlive.empty();
	});
	game::ZombieModeManager *level = game::ZombieModeManager::TryGet();
	ASSERT_NE(level, nullptr);
	ASSERT_FALSE(level->listPlayerAlive.empty());
	auto *emitter = level->listPlayerAlive.front()->Owner().GetComponentInChildren<game::CharacterAudioController>(true);
	ASSERT_NE(emitter, nullptr);
	EXPECT_FALSE(emitter->IsMuted());
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::ShowPopupMuteAudioGameplay);
	EXPECT_TRUE(emitter->IsMuted());
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::ClosePopupUnMuteAudioGameplay);
	EXPECT_FALSE(emitter->IsMuted());
	engine.reset();
	engine::Services::ResetAll();
}

// Once the first play is over, Play opens the booster choice; the bot closes it and the
// level is played to its end.
TEST(LevelScenario, AfterTheFirstPlayTheBotGoesThroughTheBoosterChoiceAndPlaysOn)
{
	test::TempFolder folder;
	engine::Settings settings = LevelRun(1, 1);
	settings.saveDir = folder.Path();
	Watched first;
	first.Play(settings);
	ASSERT_EQ(first.summary.result, "win") << first.summary.ToJsonLine();

	engine::LogCapture log;
	engine::Settings next = LevelRun(2, 7);
	next.saveDir = folder.Path();
	std::unique_ptr<engine::Engine> engine = game::HeadlessRun::Boot(next, folder.Path());
	bool boosterShown = false;
	engine::MainLoop(*engine).RunHeadless(20.f, [&] {
		boosterShown |= game::CanvasManager::Exists() &&
			game::CanvasManager::Instance().IsPopupShow(game::GlobalUIInfo::BoosterItemPopup);
		return game::GameplayMenu::isGamePlay;
	});
	EXPECT_TRUE(boosterShown);
	ASSERT_TRUE(game::GameplayMenu::isGamePlay);
	const game::HeadlessRun::Summary summary = game::HeadlessRun::Run(*engine);
	EXPECT_TRUE(summary.result == "win" || summary.result == "lose") << summary.ToJsonLine();
	EXPECT_GT(summary.kills, 0);
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
}

} // namespace
