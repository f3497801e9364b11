/*
 * Checks the bar drawn over a character: its health fill, the trailing fill behind it, its colours
 * and its row of timed status icons. Each test builds its bars in a headless scene, calls the
 * controller directly, then advances scene time to land just before or just after a delay runs
 * out. Two hooks, the squad member test and the boss progress report, are static and so shared by
 * every bar, which is why the fixture clears them after each test.
 */
#include "game/squad/CanvasCharacterController.h"

#include "engine/core/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using game::CanvasCharacterController;
using game::StatsCharacterItemSlotController;
using game::TypeStatus;

// A squad member's or a zombie's bar, built as the character templates build it: a
// world canvas under the character with Health/Fill and Health/FakeFill and a row of
// three status icons.
class CanvasCharacterControllerTest : public ::testing::Test {
protected:
	CanvasCharacterControllerTest() { scene.Engine().AddSystem<engine::UiSystem>(scene.Engine()); }
	~CanvasCharacterControllerTest() override
	{
		// The hooks outlive the fixture. The boss hook set below captures a local vector by
		// reference, so leaving it in place would let a later boss update write to a dead object.
		CanvasCharacterController::SetSquadMemberTest({});
		CanvasCharacterController::SetBossProgressHook({});
	}

	// The controller goes on last, when the fills and icons it refers to already exist. Callers
	// use its pointers straight after this returns, with no scene step between. The boss flag is
	// set only after the component has been added.
	CanvasCharacterController &MakeBar(const char *owner, bool boss = false)
	{
		engine::GameObject &character = scene.Create(owner);
		engine::GameObject &canvasObject = scene.Create("Canvas", &character);
		canvasObject.AddComponent<engine::Canvas>().SetMode(engine::CanvasMode::WorldSpace);
		engine::GameObject &health = scene.Create("Health", &canvasObject);
		health.AddComponent<engine::RectTransform>();
		// A full bar is 2 units wide, so the widths expected below are twice the health ratio: 25
		// of 100 gives 0.5.
		for(const char *name : {"FakeFill", "Fill"})
			scene.Create(name, &health).AddComponent<engine::Image>().GetRectTransform().SetSizeDelta({2.f, 0.3f});
		engine::GameObject &row = scene.Create("Row", &canvasObject);
		// The first two icons share kind 2 but differ in family, so a lookup by kind alone would
		// light the wrong one.
		const std::pair<TypeStatus, int> icons[] = {{TypeStatus::BuffAndDebuff, 2}, {TypeStatus::Item, 2},
			{TypeStatus::BuffAndDebuff, 4}};
		for(auto [type, kind] : icons)
			StatsCharacterItemSlotController::Build(row, type, kind, engine::Colour::White(), 0.3f);
		CanvasCharacterController &bar = canvasObject.AddComponent<CanvasCharacterController>();
		bar.isBoss = boss;
		return bar;
	}

	test::HeadlessScene scene;
};

TEST_F(CanvasCharacterControllerTest, DamageTrailsAfterAPauseThenTheBarHides)
{
	CanvasCharacterController &bar = MakeBar("zombie");
	EXPECT_FALSE(bar.healthParentObj->ActiveSelf()) << "hidden when idle";
	bar.UpdateDisplayHealth(100, 100);
	scene.RunSeconds(1.2);
	EXPECT_FALSE(bar.healthParentObj->ActiveSelf());

	bar.UpdateDisplayHealth(25, 100);
	EXPECT_TRUE(bar.healthParentObj->ActiveSelf());
	EXPECT_FLOAT_EQ(bar.FillWidth(), 0.5f) << "the fill jumps at once";
	// Time since the hit runs 0.18, 0.24, 0.34: before the pause ends, during the slide, after it.
	scene.RunSeconds(0.18);
	EXPECT_FLOAT_EQ(bar.FakeFillWidth(), 2.f) << "the trailing fill waits 0.2 s";
	scene.RunSeconds(0.06);
	EXPECT_GT(bar.FakeFillWidth(), 0.5f);
	EXPECT_LT(bar.FakeFillWidth(), 2.f);
	scene.RunSeconds(0.1);
	EXPECT_FLOAT_EQ(bar.FakeFillWidth(), 0.5f);
	scene.RunSeconds(0.9);
	EXPECT_TRUE(bar.healthParentObj->ActiveSelf()) << "hides 1 s after the slide ends";
	scene.RunSeconds(0.2);
	EXPECT_FALSE(bar.healthParentObj->ActiveSelf());
}

TEST_F(CanvasCharacterControllerTest, HealingJumpsAndANewHitCancelsThePendingHide)
{
	CanvasCharacterController &bar = MakeBar("zombie");
	bar.UpdateDisplayHealth(20, 100);
	// Long enough for the damage trail to finish, so the heal starts from a settled bar.
	scene.RunSeconds(2.0);
	bar.UpdateDisplayHealth(80, 100);
	EXPECT_FLOAT_EQ(bar.FillWidth(), 1.6f);
	EXPECT_FLOAT_EQ(bar.FakeFillWidth(), 1.6f) << "healing never animates the trailing fill";
	scene.RunSeconds(0.9);
	bar.UpdateDisplayHealth(80, 100);
	// Now 1.4 s after the heal but only 0.5 s after the repeat; a hide still pending from the heal
	// would have fired.
	scene.RunSeconds(0.5);
	EXPECT_TRUE(bar.healthParentObj->ActiveSelf()) << "the second update restarted the hide delay";
	scene.RunSeconds(0.6);
	EXPECT_FALSE(bar.healthParentObj->ActiveSelf());
}

TEST_F(CanvasCharacterControllerTest, UnsafeMaximumsDrawEmpty)
{
	CanvasCharacterController &bar = MakeBar("zombie");
	// Zero and negative maximums, negative health and health above the maximum: the ratio must
	// stay within 0 to 1, and 0 / 0 must not leak a NaN into the width.
	const std::pair<double, double> cases[] = {{10, 0}, {0, 0}, {5, -3}, {-5, 10}, {200, 100}};
	const float widths[] = {0.f, 0.f, 0.f, 0.f, 2.f};
	for(size_t i = 0; i < std::size(cases); ++i)
	{
		bar.UpdateDisplayHealth(cases[i].first, cases[i].second);
		EXPECT_FLOAT_EQ(bar.FillWidth(), widths[i]) << cases[i].first << " / " << cases[i].second;
	}
}

TEST_F(CanvasCharacterControllerTest, ColoursFollowTheOwnerAndBossBarsReport)
{
	// Set before the bars are built, because their colours are checked without stepping the scene.
	CanvasCharacterController::SetSquadMemberTest(
		[](const engine::GameObject &parent) { return parent.Name() == "member"; });
	std::vector<std::pair<double, double>> reports;
	CanvasCharacterController::SetBossProgressHook([&](double c, double m) { reports.emplace_back(c, m); });

	CanvasCharacterController &member = MakeBar("member");
	CanvasCharacterController &boss = MakeBar("boss", true);
	EXPECT_TRUE(member.IsSquadMember());
	EXPECT_FALSE(boss.IsSquadMember());
	EXPECT_EQ(member.fillHealthFakeImage->GetColour(), *engine::ParseHexColour("#EC6234"));
	EXPECT_EQ(boss.fillHealthFakeImage->GetColour(), *engine::ParseHexColour("#FFB444"));
	EXPECT_EQ(member.fillHealthImage->GetColour(), member.greenHealthSprite);
	EXPECT_EQ(boss.fillHealthImage->GetColour(), boss.redHealthSprite);

	// The member's 5 of 10 must not reach the hook; the boss's arrives as raw values, not as a
	// ratio.
	member.UpdateDisplayHealth(5, 10);
	boss.UpdateDisplayHealth(700, 1000);
	EXPECT_EQ(reports, (std::vector<std::pair<double, double>>{{700, 1000}}));
}

TEST_F(CanvasCharacterControllerTest, StatusIconsShowTheFirstMatchInFrontAndCountDown)
{
	CanvasCharacterController &bar = MakeBar("zombie");
	ASSERT_EQ(bar.listStatsSlot.size(), 3u);
	for(StatsCharacterItemSlotController *slot : bar.listStatsSlot)
		EXPECT_FALSE(slot->Owner().ActiveSelf());

	bar.ActiveBuffAndDebuff(game::BuffDebuffType::PoisonDebuff, 0.5f);
	// Showing an icon moves it to the front of its siblings, while its index in the slot list
	// stays the same.
	StatsCharacterItemSlotController *poison = bar.listStatsSlot[2];
	EXPECT_TRUE(poison->Owner().ActiveSelf());
	EXPECT_EQ(poison->Owner().GetTransform().Parent()->Children().front(), &poison->Owner().GetTransform());
	bar.ActiveItem(game::ItemIngameType::Shockware, 2.f);
	EXPECT_TRUE(bar.listStatsSlot[1]->Owner().ActiveSelf());
	EXPECT_FALSE(bar.listStatsSlot[0]->Owner().ActiveSelf()) << "same kind, other family";
	bar.ActiveItem(game::ItemIngameType::Coin, 2.f);   // no icon: nothing

	EXPECT_FLOAT_EQ(poison->FillLeft(), 1.f) << "the overlay starts full";
	scene.RunSeconds(0.25);
	EXPECT_NEAR(poison->FillLeft(), 0.5f, 0.05f) << "and empties with the time left";
	EXPECT_TRUE(poison->fillCountdownImage->Owner().ActiveSelf());
	// 0.6 s in total, past the poison's 0.5 s but well within the item's 2 s, so each icon runs on
	// its own timer.
	scene.RunSeconds(0.35);
	EXPECT_FALSE(poison->Owner().ActiveSelf());
	EXPECT_FLOAT_EQ(poison->FillLeft(), 0.f);
	EXPECT_TRUE(bar.listStatsSlot[1]->Owner().ActiveSelf());
	bar.DeactiveAll();
	EXPECT_FALSE(bar.listStatsSlot[1]->Owner().ActiveSelf());
}

} // namespace
