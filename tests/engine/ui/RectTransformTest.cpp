/*
 * Verifies where rectangles end up, from single anchored boxes through nested panels and canvas
 * scaling to row, column and grid layouts. Expected values are written out in canvas pixels on a
 * 1080 x 1920 reference with y pointing down, and ExpectRect compares the four edges. Most checks
 * read the rectangle straight after the setters, without a Step, so they also require layout to be
 * up to date on demand. The sibling reorder at the end is the one place that steps a frame first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Rect;
using engine::Vec2;

void ExpectRect(const Rect &r, Rect expected, const std::string &what)
{
	EXPECT_NEAR(r.min.x, expected.min.x, 0.01f) << what;
	EXPECT_NEAR(r.min.y, expected.min.y, 0.01f) << what;
	EXPECT_NEAR(r.max.x, expected.max.x, 0.01f) << what;
	EXPECT_NEAR(r.max.y, expected.max.y, 0.01f) << what;
}

// The size is the anchor span plus sizeDelta. The pivot point is the anchor span's point at the
// pivot fraction plus position, and the rectangle extends around it. StretchedWidthOffsetPivot
// spans 1080 px, so its width is 1080 - 60 = 1020. Its pivot is on the left edge at x 30, which
// gives x 30 to 1050, and its height of 80 is centred on y 960, giving 920 to 1000.
struct AnchorCase {
	const char *name;
	Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
	Vec2 scale;
	Rect expected;   // canvas pixels on a 1080 x 1920 canvas
};

class RectLayout : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(RectLayout, PlacesTheRectangleFromAnchorsPivotPositionSizeAndScale)
{
	const AnchorCase &c = GetParam();
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	engine::RectTransform &rect = engine::RectTransform::Create(canvas.Owner(), "Box");
	rect.SetAnchors(c.anchorMin, c.anchorMax);
	rect.SetPivot(c.pivot);
	rect.SetAnchoredPosition(c.position);
	rect.SetSizeDelta(c.sizeDelta);
	// Scale works about the pivot and after sizing: 100 px at scale 2 about (540, 960) covers x
	// 440 to 640.
	rect.SetLocalScale(c.scale);
	ExpectRect(rect.WorldRect(), c.expected, c.name);
}

INSTANTIATE_TEST_SUITE_P(Anchors, RectLayout, ::testing::Values(
	AnchorCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {1, 1}, {{440, 910}, {640, 1010}}},
	AnchorCase{"TopLeftOffset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1}, {{10, 20}, {110, 70}}},
	AnchorCase{"BottomRightInset", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {1, 1}, {{970, 1810}, {1070, 1910}}},
	AnchorCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {1, 1}, {{20, 20}, {1060, 1900}}},
	AnchorCase{"BottomBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {1, 1}, {{0, 1720}, {1080, 1920}}},
	AnchorCase{"PivotAtCorner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {1, 1}, {{540, 960}, {640, 1060}}},
	AnchorCase{"ScaledAboutPivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {2, 2}, {{440, 860}, {640, 1060}}},
	AnchorCase{"StretchedWidthOffsetPivot", {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {30, 0}, {-60, 80}, {1, 1}, {{30, 920}, {1050, 1000}}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(RectLayout, ChildrenLayOutInsideTheirParentAndFollowItsMoves)
{
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	engine::RectTransform &panel = engine::RectTransform::Create(canvas.Owner(), "Panel");
	panel.SetSizeDelta({400, 400});
	engine::RectTransform &inner = engine::RectTransform::Create(panel.Owner(), "Inner");
	// The panel covers x 340 to 740 and y 760 to 1160, and the inset takes 10 px off each side.
	inner.Stretch(10.f);
	ExpectRect(inner.WorldRect(), {{350, 770}, {730, 1150}}, "inset in the panel");

	panel.SetAnchoredPosition({100, -100});
	ExpectRect(inner.WorldRect(), {{450, 670}, {830, 1050}}, "after the panel moved");
	// The panel's centre is now (640, 860). The inner rectangle reaches 190 px from it on each
	// side, and half of that is 95, hence x 545 to 735.
	panel.Owner().GetTransform().SetLocalScale({0.5f, 0.5f});
	ExpectRect(inner.WorldRect(), {{545, 765}, {735, 955}}, "after the panel scaled");
}

// Match 0 takes the scale from the width, screen.x / 1080, and match 1 from the height, screen.y /
// 1920. On a 1920 x 1080 screen these are 1.7778 and 0.5625. Half way expects 1, their geometric
// mean; a plain average would give 1.17. The canvas size is the screen size divided by the scale,
// for example 1920 / 0.5625 = 3413.33.
struct ScalerCase {
	const char *name;
	Vec2 screen;
	float match;
	float scale;
	Vec2 canvasSize;
};

class CanvasScaler : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaler, KeepsTheReferenceLayoutOnEveryScreen)
{
	const ScalerCase &c = GetParam();
	test::UiTestScene scene;
	scene.Ui().SetScreenSize(c.screen);
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	canvas.SetMatchWidthOrHeight(c.match);
	EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3f);
	EXPECT_NEAR(canvas.CanvasSize().x, c.canvasSize.x, 0.1f);
	EXPECT_NEAR(canvas.CanvasSize().y, c.canvasSize.y, 0.1f);

	// A full-canvas panel covers the whole screen, and a fixed-size button keeps its
	// share of the reference width or height.
	engine::RectTransform &full = engine::RectTransform::Create(canvas.Owner(), "Full");
	full.Stretch();
	ExpectRect(scene.Ui().ScreenRectOf(full), {{0, 0}, c.screen}, c.name);
	// The button is placed from the canvas's left edge, so its centre is at 540 times the scale
	// even where the canvas is wider than 1080.
	engine::RectTransform &button = scene.MakeRect(canvas.Owner(), "Button", {540, 100}, {216, 100});
	const Rect onScreen = scene.Ui().ScreenRectOf(button);
	EXPECT_NEAR(onScreen.Width(), 216.f * c.scale, 0.05f) << c.name;
	EXPECT_NEAR(onScreen.Centre().x, 540.f * c.scale, 0.05f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaler, ::testing::Values(
	ScalerCase{"Reference", {1080, 1920}, 0.f, 1.f, {1080, 1920}},
	ScalerCase{"HalfPortraitByWidth", {540, 960}, 0.f, 0.5f, {1080, 1920}},
	ScalerCase{"HalfPortraitByHeight", {540, 960}, 1.f, 0.5f, {1080, 1920}},
	ScalerCase{"LandscapeByWidth", {1920, 1080}, 0.f, 1920.f / 1080.f, {1080, 607.5f}},
	ScalerCase{"LandscapeByHeight", {1920, 1080}, 1.f, 0.5625f, {3413.33f, 1920}},
	ScalerCase{"LandscapeHalfWay", {1920, 1080}, 0.5f, 1.f, {1920, 1080}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(LayoutGroupArrangement, RowsColumnsAndGridsPlaceActiveChildrenInSiblingOrder)
{
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	engine::RectTransform &row = scene.MakeRect(canvas.Owner(), "Row", {540, 100}, {600, 100});
	engine::LayoutGroup &rowLayout = row.Owner().AddComponent<engine::LayoutGroup>();
	rowLayout.SetKind(engine::LayoutKind::Row);
	// The padding is 10 px at the sides and 5 px above and below, which leaves y 55 to 145 for the
	// children.
	rowLayout.SetPadding({10, 10, 5, 5});
	rowLayout.SetSpacing({20, 0});
	// Children start at the left and are centred vertically, so the 50 px high A lies at y 75 to
	// 125.
	rowLayout.SetAlignment({0.f, 0.5f});
	engine::RectTransform &a = engine::RectTransform::Create(row.Owner(), "A");
	a.SetSizeDelta({100, 50});
	engine::RectTransform &hidden = engine::RectTransform::Create(row.Owner(), "Hidden");
	hidden.SetSizeDelta({500, 50});
	// The 500 px width makes a mistake obvious: if the inactive child took up space, B would be
	// pushed far to the right of x 370.
	hidden.Owner().SetActive(false);
	engine::RectTransform &b = engine::RectTransform::Create(row.Owner(), "B");
	b.SetSizeDelta({60, 90});
	// The row spans x 240..840, y 50..150.
	ExpectRect(a.WorldRect(), {{250, 75}, {350, 125}}, "first in the row");
	ExpectRect(b.WorldRect(), {{370, 55}, {430, 145}}, "second skips the inactive sibling");

	engine::RectTransform &column = scene.MakeRect(canvas.Owner(), "Column", {540, 1000}, {300, 10});
	// With the pivot on the top edge, height added by the fit extends downward and the top stays
	// in place.
	column.SetPivot({0.5f, 0.f});
	engine::LayoutGroup &columnLayout = column.Owner().AddComponent<engine::LayoutGroup>();
	columnLayout.SetKind(engine::LayoutKind::Column);
	columnLayout.SetSpacing({0, 10});
	columnLayout.SetFitContent(true);
	for(int i = 0; i < 3; ++i)
		engine::RectTransform::Create(column.Owner(), "Item" + std::to_string(i)).SetSizeDelta({300, 40});
	// The initial height of 10 is replaced by the height of the contents, 140.
	EXPECT_NEAR(column.Size().y, 3 * 40 + 2 * 10, 0.01f) << "fit content grows the column";

	engine::RectTransform &grid = scene.MakeRect(canvas.Owner(), "Grid", {165, 1500}, {330, 400});
	engine::LayoutGroup &gridLayout = grid.Owner().AddComponent<engine::LayoutGroup>();
	gridLayout.SetKind(engine::LayoutKind::Grid);
	// The cells below are given no size of their own; the grid sets it.
	gridLayout.SetCellSize({100, 80});
	gridLayout.SetSpacing({10, 10});
	std::vector<engine::RectTransform *> cells;
	for(int i = 0; i < 4; ++i)
		cells.push_back(&engine::RectTransform::Create(grid.Owner(), "Cell" + std::to_string(i)));
	// 330 px hold three 100 px columns with 10 px gaps; the fourth cell starts row two.
	ExpectRect(cells[2]->WorldRect(), {{220, 1300}, {320, 1380}}, "third cell");
	ExpectRect(cells[3]->WorldRect(), {{0, 1390}, {100, 1470}}, "fourth cell wraps");

	// Reordering siblings reorders the row at the next frame's layout.
	b.Owner().GetTransform().SetSiblingIndex(0);
	scene.Step();
	// B keeps its own 60 x 90 size and now starts at the left padding, x 240 + 10.
	ExpectRect(b.WorldRect(), {{250, 55}, {310, 145}}, "B first after reorder");
}

} // namespace
