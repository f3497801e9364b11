#include "game/shell/AutoplayBot.h"

#include "support/UiTestScene.h"
#include "support/WindowPlatform.h"

#include "engine/platform/PlatformServices.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/AdOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::AutoplayBot;
using engine::Vec2;

// The steering rule in its order of concerns: run from what is too close, pick up what
// lies near, hold at shooting distance, close in on a far fight, walk to a doorway.
TEST(AutoplayBot, SteersByItsOrderOfConcerns)
{
	struct Case {
		const char *name;
		std::vector<Vec2> zombies, pickups, doorways;
		std::string reason;
		Vec2 direction;
	};
	const std::vector<Case> cases = {
		{"zombie close on the right: flee left", {{2.f, 0.f}}, {{0.f, 3.f}}, {}, "flee", {-1.f, 0.f}},
		{"two close, left one nearer: flee right", {{-1.f, 0.f}, {2.5f, 0.f}}, {}, {}, "flee", {1.f, 0.f}},
		{"zombie at 4 units: shoot from here", {{4.f, 0.f}}, {}, {}, "fight", {0.f, 0.f}},
		{"pickup near, fight far", {{10.f, 0.f}}, {{0.f, 3.f}}, {}, "pickup", {0.f, 1.f}},
		{"fight at shooting distance: stand", {{6.f, 0.f}}, {}, {{0.f, 9.f}}, "fight", {0.f, 0.f}},
		{"fight far: close in", {{0.f, -12.f}}, {}, {}, "approach", {0.f, -1.f}},
		{"nothing left: to the doorway", {}, {}, {{-5.f, 0.f}}, "doorway", {-1.f, 0.f}},
		{"nothing at all: let go", {}, {}, {}, "wait", {0.f, 0.f}},
	};
	for(const Case &c : cases)
	{
		const AutoplayBot::Steer steer = AutoplayBot::ChooseSteer({0.f, 0.f}, c.zombies, c.pickups, c.doorways);
		EXPECT_EQ(steer.reason, c.reason) << c.name;
		EXPECT_NEAR(steer.direction.x, c.direction.x, 1e-4f) << c.name;
		EXPECT_NEAR(steer.direction.y, c.direction.y, 1e-4f) << c.name;
	}
	// Fleeing leans toward home rather than into the corner behind the squad.
	const AutoplayBot::Steer lean = AutoplayBot::ChooseSteer({0.f, 0.f}, {{2.f, 0.f}}, {}, {}, Vec2{0.f, 10.f});
	EXPECT_EQ(std::string(lean.reason), "flee");
	EXPECT_LT(lean.direction.x, 0.f);
	EXPECT_GT(lean.direction.y, 0.f);
}

// Hand play in a window: the bot never closed the simulated ad, so a revive or a payout
// multiplier waited for ever. It lets the ad run out (a rewarded ad closed early forfeits
// its reward) and taps the close button, even with the game paused behind the ad.
TEST(AutoplayBot, WatchesAWindowAdToItsEndThenTapsItsCloseButton)
{
	const struct {
		const char *name;
		engine::AdKind kind;
		float seconds;
	} cases[] = {
		{"rewarded", engine::AdKind::Rewarded, engine::SimulatedAds::kRewardedSeconds},
		{"interstitial", engine::AdKind::Interstitial, engine::SimulatedAds::kInterstitialSeconds},
	};
	constexpr int kFramesPerSecond = 50;
	for(const auto &c : cases)
	{
		std::vector<engine::AdOutcome> outcomes;   // outlives the ad that answers into it
		int screenPresses = 0;
		test::UiTestScene scene;
		engine::PlatformServices &platform = test::AddWindowPlatform(scene.Engine());
		engine::Canvas &screen = scene.MakeCanvas("LosePopup", 10);
		scene.MakeButton(screen.Owner(), "replayButton", {540.f, 960.f}, {300.f, 120.f}, &screenPresses);
		game::AdOverlay::Create(scene.Engine().GetScene());
		AutoplayBot &bot = scene.Engine().GetScene().CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
		bot.adCloseButton = game::AdOverlay::kCloseButton;
		bot.adCountdownText = game::AdOverlay::kCountdownText;
		scene.Engine().Time().SetTimeScale(0.f);
		scene.Step();
		platform.Ads().Load(c.kind);
		platform.Ads().Show(c.kind, "test", [&outcomes](engine::AdOutcome outcome) { outcomes.push_back(outcome); });
		scene.Step();
		ASSERT_TRUE(platform.Ads().Showing().has_value()) << c.name;
		// The screen the ad came from lies below it.
		bot.screenButtons = {"LosePopup/replayButton"};

		scene.Step(static_cast<int>(c.seconds * kFramesPerSecond) - 5);
		EXPECT_TRUE(outcomes.empty()) << c.name << ": closed before the ad ran out";
		EXPECT_EQ(bot.ButtonPresses(), 0) << c.name << ": nothing is tapped while the ad runs";
		EXPECT_EQ(screenPresses, 0) << c.name;

		// A decision every 0.2 s, and the answer comes through the main-thread queue.
		scene.Step(kFramesPerSecond / 2);
		EXPECT_EQ(outcomes, std::vector<engine::AdOutcome>{engine::AdOutcome::Completed}) << c.name;
		EXPECT_FALSE(platform.Ads().Showing().has_value()) << c.name;
		// With the ad gone the screen below is played again.
		scene.Step(kFramesPerSecond / 2);
		EXPECT_GE(screenPresses, 1) << c.name;
	}
}

} // namespace
