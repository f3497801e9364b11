/*
 * Tests a scroll view that comes to rest on whole pages. MakeCarousel builds a masked viewport
 * over a row of five pages, and OffsetOf turns the view's normalised position into pixels so that
 * results can be compared with page boundaries. The tests cover slow drags, quick swipes, and
 * jumps and glides from code, including the linked view and page dots that follow along.
 */
#include "engine/ui/PagedScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::PagedScrollView;
using engine::Vec2;

// Five 600 x 400 pages in a row behind a 600 x 400 viewport centred on the screen.
PagedScrollView &MakeCarousel(test::UiTestScene &scene, engine::GameObject &parent, std::string name, Vec2 centre)
{
	engine::RectTransform &view = scene.MakeRect(parent, std::move(name), centre, {600, 400});
	view.Owner().AddComponent<engine::RectMask>();
	PagedScrollView &pages = view.Owner().AddComponent<PagedScrollView>();
	pages.SetAxes(true, false);
	engine::RectTransform &content = engine::RectTransform::Create(view.Owner(), "Content");
	// Content starts at the viewport's top-left with no width; the row layout supplies the width.
	content.Place({0.f, 0.f}, {0, 0}, {0, 400});
	engine::LayoutGroup &row = content.Owner().AddComponent<engine::LayoutGroup>();
	row.SetKind(engine::LayoutKind::Row);
	// Fitting grows the content to 5 x 600 = 3000 px, and this width sets how far the view can
	// scroll.
	row.SetFitContent(true);
	for(int i = 0; i < 5; ++i)
		engine::RectTransform::Create(content.Owner(), "Page" + std::to_string(i)).SetSizeDelta({600, 400});
	pages.SetContent(&content);
	return pages;
}

// The scroll range is 3000 px of content minus the 600 px viewport, which is 2400, so page n rests
// at 600 * n. Changing the page count or size in MakeCarousel means changing this factor too.
float OffsetOf(const PagedScrollView &pages) { return pages.NormalisedPosition().x * 2400.f; }

struct SnapCase {
	const char *name;
	int startPage;
	float drag;       // screen pixels, in one frame (no fling speed)
	int page;
};

class PagedSnap : public ::testing::TestWithParam<SnapCase> {};

// Press, move and release fall in a single frame, so only distance decides the page. The first
// Step must start the snap and 15 more must finish it.
TEST_P(PagedSnap, AReleasedDragSettlesOnTheNearestPage)
{
	const SnapCase &c = GetParam();
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	PagedScrollView &pages = MakeCarousel(scene, canvas.Owner(), "Skins", {540, 960});
	pages.JumpToPage(c.startPage);
	scene.Input().PointerDown(1, {540, 960});
	scene.Input().PointerMove(1, {540 + c.drag, 960});
	scene.Input().PointerUp(1, {540 + c.drag, 960});
	scene.Step();
	EXPECT_TRUE(pages.IsSnapping()) << c.name;
	scene.Step(15);
	EXPECT_FALSE(pages.IsSnapping()) << c.name;
	EXPECT_EQ(pages.CurrentPage(), c.page) << c.name;
	EXPECT_NEAR(OffsetOf(pages), 600.f * static_cast<float>(c.page), 0.05f) << c.name;
}

// The released offset is 600 * startPage - drag, and it settles on the nearest multiple of 600. A
// drag of -1000 from page 0 gives 1000, nearer to 1200 than to 600, so page 2. A drag of 350 from
// page 2 gives 850, so page 1. Offsets of -300 and 2900 are beyond the ends and fall back to pages
// 0 and 4.
INSTANTIATE_TEST_SUITE_P(Drags, PagedSnap, ::testing::Values(
	SnapCase{"ShortDragStays", 0, -200, 0},
	SnapCase{"PastHalfTurns", 0, -400, 1},
	SnapCase{"LongDragNearestOfMany", 0, -1000, 2},
	SnapCase{"BackFromTheMiddle", 2, 350, 1},
	SnapCase{"PastTheStartClamps", 0, 300, 0},
	SnapCase{"PastTheEndClamps", 4, -500, 4}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(PagedScrollView, AQuickSwipeTurnsOnePageEvenWhenTheDragWasShort)
{
	test::UiTestScene scene;
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	PagedScrollView &pages = MakeCarousel(scene, canvas.Owner(), "Skins", {540, 960});
	pages.JumpToPage(1);
	scene.Input().PointerDown(1, {700, 960});
	// The press gets its own frame, and each 60 px move gets another, so that the view can measure
	// a speed. At 0.02 s per frame that is 3000 px/s. By distance alone, 600 + 180 = 780 would
	// settle back on page 1.
	scene.Step();
	for(int i = 1; i <= 3; ++i)
	{
		scene.Input().PointerMove(1, {700.f - 60.f * static_cast<float>(i), 960});
		scene.Step();
	}
	scene.Input().PointerUp(1, {520, 960});
	scene.Step(20);
	EXPECT_EQ(pages.CurrentPage(), 2) << "180 px at 3000 px/s";
}

TEST(PagedScrollView, JumpIsImmediateScrollGlidesOnRealTimeAndLinkedViewsAndDotsFollow)
{
	test::UiTestScene scene;
	// Stopping scaled time proves that the glide below runs on real time.
	scene.Engine().Time().SetTimeScale(0.f);
	engine::Canvas &canvas = scene.MakeCanvas("Root", 0);
	PagedScrollView &pages = MakeCarousel(scene, canvas.Owner(), "Skins", {540, 700});
	PagedScrollView &names = MakeCarousel(scene, canvas.Owner(), "Names", {540, 1300});
	pages.LinkView(names);
	engine::RectTransform &dots = scene.MakeRect(canvas.Owner(), "Dots", {540, 1700}, {600, 40});
	pages.SetPageDots(&dots.Owner());
	std::vector<int> changes;
	pages.SetOnPageChanged([&](int page) { changes.push_back(page); });
	EXPECT_EQ(pages.PageCount(), 5);

	pages.JumpToPage(3);
	EXPECT_NEAR(OffsetOf(pages), 1800.f, 0.05f);
	EXPECT_NEAR(OffsetOf(names), 1800.f, 0.05f) << "a linked view shows the same page";

	pages.ScrollToPage(1);
	// CurrentPage reports the destination as soon as the glide begins, not the page passing by.
	EXPECT_EQ(pages.CurrentPage(), 1);
	scene.Step(5);
	const float halfWay = OffsetOf(pages);
	EXPECT_LT(halfWay, 1800.f);
	EXPECT_GT(halfWay, 600.f) << "the glide takes its time";
	scene.Step(15);
	EXPECT_NEAR(OffsetOf(pages), 600.f, 0.05f);
	EXPECT_NEAR(OffsetOf(names), 600.f, 0.05f);
	// One entry per request: page 2, which the glide passes on its way from 3 to 1, is not
	// reported.
	EXPECT_EQ(changes, (std::vector<int>{3, 1}));

	const auto &dotObjects = dots.Owner().GetTransform().Children();
	// This must abort the test on failure, because the dots are indexed directly below.
	ASSERT_EQ(dotObjects.size(), 5u);
	const engine::Theme &theme = scene.Ui().GetTheme();
	for(size_t i = 0; i < dotObjects.size(); ++i)
		EXPECT_EQ(dotObjects[i]->Owner().GetComponent<engine::Image>()->GetColour(),
			i == 1 ? theme.pageDotActive : theme.pageDotInactive) << i;
	EXPECT_LT(dotObjects[0]->Owner().GetComponent<engine::RectTransform>()->WorldRect().max.x,
		dotObjects[1]->Owner().GetComponent<engine::RectTransform>()->WorldRect().min.x) << "dots sit in a row";
}

} // namespace
