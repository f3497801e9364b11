/*
 * Checks an arrow that points from the screen edge toward a target outside the view. The scene is
 * given a world-to-screen function, the component is given a target object or position, and one
 * Step updates the arrow's visibility, position and angle. A last test leaves the function unset
 * and expects a hidden arrow and a log entry.
 */
#include "engine/ui/OffscreenPointer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Vec2;

// Arrow positions are screen pixels and angles are degrees on a y-down screen, so 90 points down.
// For (-4, 20) the target maps to (70, -520), which is (-200, -1000) from the centre. The inset
// top edge is 440 px up, a share of 0.44, so x is 270 - 88 = 182 and y is 40.
struct EdgeCase {
	const char *name;
	Vec2 world;
	bool shown;
	Vec2 arrow;
	float angle;
};

class OffscreenArrow : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(OffscreenArrow, SitsAtTheEdgeTowardTheTargetAndHidesWhileItIsOnScreen)
{
	const EdgeCase &c = GetParam();
	test::UiTestScene scene;
	scene.Ui().SetScreenSize({540, 960});
	// A camera of 100 px per unit at half size: 50 screen px per world unit.
	scene.Ui().SetWorldToScreen([](Vec2 w) -> std::optional<Vec2> { return Vec2{270.f + 50.f * w.x, 480.f - 50.f * w.y}; });
	engine::Canvas &canvas = scene.MakeCanvas("Hud", 0);
	engine::RectTransform &rect = scene.MakeRect(canvas.Owner(), "Arrow", {0, 0}, {64, 64});
	engine::OffscreenPointer &pointer = rect.Owner().AddComponent<engine::OffscreenPointer>();
	pointer.SetMargin(80.f);
	engine::GameObject &target = scene.Engine().GetScene().CreateObject("Room");
	target.GetTransform().SetPosition(c.world);
	pointer.SetTarget(&target);
	scene.Step();
	EXPECT_EQ(pointer.IsShown(), c.shown) << c.name;
	engine::DrawList list;
	scene.Ui().AppendDrawList(list, {540, 960});
	// The arrow is the only element on the canvas, so the item count shows whether it is really
	// drawn.
	EXPECT_EQ(list.Items().size(), c.shown ? 1u : 0u) << c.name;
	// Hidden cases end here, so the destroyed-target check below runs for shown arrows only.
	if(!c.shown)
		return;
	EXPECT_NEAR(pointer.ArrowPosition().x, c.arrow.x, 0.01f) << c.name;
	EXPECT_NEAR(pointer.ArrowPosition().y, c.arrow.y, 0.01f) << c.name;
	EXPECT_NEAR(pointer.ArrowAngle(), c.angle, 0.01f) << c.name;

	target.Destroy();
	scene.Step(2);
	EXPECT_FALSE(pointer.IsShown()) << "a destroyed target hides the arrow";
}

// The margin is 80 canvas pixels, 40 screen pixels at this size.
INSTANTIATE_TEST_SUITE_P(Targets, OffscreenArrow, ::testing::Values(
	EdgeCase{"OnScreen", {1, 2}, false, {}, 0.f},
	EdgeCase{"FarRight", {20, 0}, true, {500, 480}, 0.f},
	EdgeCase{"FarBelow", {0, -30}, true, {270, 920}, 90.f},
	EdgeCase{"UpAndLeftHitsTheTop", {-4, 20}, true, {270.f - 200.f * 0.44f, 40}, -101.30993f}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(OffscreenArrow, StaysHiddenWithoutACamera)
{
	test::UiTestScene scene;
	// The capture has to exist before Step, which is where the missing function is reported.
	engine::LogCapture log;
	engine::Canvas &canvas = scene.MakeCanvas("Hud", 0);
	engine::OffscreenPointer &pointer = scene.MakeRect(canvas.Owner(), "Arrow", {0, 0}, {64, 64}).Owner()
		.AddComponent<engine::OffscreenPointer>();
	pointer.SetTargetPosition(Vec2{100, 100});
	scene.Step();
	EXPECT_FALSE(pointer.IsShown());
	EXPECT_TRUE(log.Contains("world-to-screen"));
}

} // namespace
