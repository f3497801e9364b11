/*
 * Plays ads in a window scene and checks that the overlay covers the game, blocks taps below it
 * and reports the right outcome when closed. Each test shows an ad through the platform services,
 * lets frames pass, taps the close button and reads the collected outcomes. The HUD button
 * underneath serves as a probe for whether taps get through.
 */
#include "game/framework/AdOverlay.h"

#include "support/UiTestScene.h"
#include "support/WindowPlatform.h"

#include "engine/platform/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::AdKind;
using engine::AdOutcome;

// A window run: ads wait for the player, with a button on a "UI" canvas below them.
class AdWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform = &test::AddWindowPlatform(scene.Engine());
		engine::Canvas &hud = scene.MakeCanvas("Hud", 10);
		scene.MakeButton(hud.Owner(), "pause", {540.f, 960.f}, {300.f, 120.f}, &hudClicks);
		overlay = &game::AdOverlay::Create(scene.Engine().GetScene());
		// Game time stands still in these tests, so the countdowns they wait for must run without
		// it.
		scene.Engine().Time().SetTimeScale(0.f);
	}

	void ShowAd(AdKind kind, std::string placement)
	{
		platform->Ads().Load(kind);
		platform->Ads().Show(kind, std::move(placement), [this](AdOutcome outcome) { outcomes.push_back(outcome); });
		scene.Step();
	}
	void TapClose()
	{
		scene.Input().Tap(scene.ScreenCentre("AdOverlay/closeBtn"));
		scene.Step(2);   // the answer comes through the main-thread queue
	}
	// Returns just the clicks of this tap: 0 while the ad covers the button, 1 once it is gone.
	int TapHud()
	{
		const int before = hudClicks;
		scene.Input().Tap(scene.ScreenCentre("Hud/pause"));
		scene.Step();
		return hudClicks - before;
	}

	std::vector<AdOutcome> outcomes;   // outlives the ads that answer into it
	test::UiTestScene scene;
	engine::PlatformServices *platform = nullptr;
	game::AdOverlay *overlay = nullptr;
	int hudClicks = 0;
};

struct CloseCase {
	const char *name;
	int framesBeforeClose;   // 20 ms each; the rewarded countdown is 5 s
	AdOutcome expected;
};

class RewardedClose : public AdWindow, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RewardedClose, TheCloseButtonEndsTheAdWithTheOutcomeOfItsTime)
{
	const CloseCase &c = GetParam();
	ShowAd(AdKind::Rewarded, "revive");
	ASSERT_TRUE(overlay->IsCovering());
	EXPECT_EQ(scene.Ui().TextOf("AdOverlay/title"), "Advertisement");
	EXPECT_EQ(scene.Ui().TextOf("AdOverlay/countdown"), "5");
	EXPECT_EQ(TapHud(), 0);

	// ShowAd and TapHud have already run one frame each. The early case therefore closes after 12
	// frames, or 240 ms, while 250 frames alone fill the 5 s of the other case.
	scene.Step(c.framesBeforeClose);
	TapClose();

	// Comparing the whole vector also proves that the ad answered exactly once.
	EXPECT_EQ(outcomes, std::vector<AdOutcome>{c.expected});
	EXPECT_FALSE(overlay->IsCovering());
	EXPECT_EQ(TapHud(), 1);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedClose,
	::testing::Values(CloseCase{"Early", 10, AdOutcome::ClosedEarly}, CloseCase{"AfterCountdown", 250, AdOutcome::Completed}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(AdWindow, AnInterstitialCannotBeClosedBeforeItsCountdownEnds)
{
	ShowAd(AdKind::Interstitial, "level_end");
	// This tap comes one frame after the ad appears and must have no effect: no outcome, and the
	// overlay stays.
	TapClose();
	EXPECT_TRUE(outcomes.empty());
	EXPECT_TRUE(overlay->IsCovering());

	// Adds 3 s at 20 ms a frame, after which the countdown text is empty and the same tap
	// completes the ad.
	scene.Step(150);
	EXPECT_EQ(scene.Ui().TextOf("AdOverlay/countdown"), "");
	TapClose();
	EXPECT_EQ(outcomes, std::vector<AdOutcome>{AdOutcome::Completed});
	EXPECT_FALSE(overlay->IsCovering());
}

} // namespace
