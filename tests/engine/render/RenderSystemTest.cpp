/*
 * Checks draw order, visibility hooks, screen drawers and text measuring through the frames a
 * RenderSystem produces. Shapes are told apart by their red channel: a test gives each one its own
 * red, steps the scene and compares the reds in draw order. Visibility is worked out during a
 * step, so a moved or reactivated object reports its change only after the next one. Some drawers
 * change the drawer list while it is being run, which the system has to survive.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Shapes.h"
#include "engine/render/SoftwareImageBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeasurer.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ShapeKind;
using engine::SpriteRenderer;
using engine::Vec2;

// Counts the visibility hooks its object receives; can switch the object's sprite
// off while unseen and back on when seen, as characters do.
class VisibilityProbe : public engine::Component {
public:
	int visible = 0;
	int invisible = 0;
	// Needs a SpriteRenderer on the same object, because the hooks use the result of GetComponent
	// without checking it.
	bool toggleSprite = false;

protected:
	void OnBecameVisible() override
	{
		++visible;
		if(toggleSprite)
			Owner().GetComponent<SpriteRenderer>()->SetEnabled(true);
	}
	void OnBecameInvisible() override
	{
		++invisible;
		if(toggleSprite)
			Owner().GetComponent<SpriteRenderer>()->SetEnabled(false);
	}
};

SpriteRenderer &AddSquare(GameObject &object, float red = 1.f)
{
	auto &sprite = object.AddComponent<SpriteRenderer>();
	sprite.SetShape(ShapeKind::Rect, {1.f, 1.f});
	sprite.SetColour({red, 0.f, 0.f, 1.f});
	return sprite;
}

// The red channel of each triangle run in the last frame, in draw order.
std::vector<float> DrawnReds(const engine::RenderSystem &render)
{
	// One vertex is enough to identify an item, since each shape here has a single colour. Items
	// without vertices are skipped, as their firstVertex need not point at a vertex of their own.
	std::vector<float> reds;
	const engine::DrawList &frame = render.LastFrame();
	for(const engine::DrawItem &item : frame.Items())
		if(item.vertexCount > 0)
			reds.push_back(frame.Vertices()[item.firstVertex].colour.r);
	return reds;
}

struct Drawn {
	int layer;
	int order;
};

struct SortCase {
	const char *name;
	std::vector<Drawn> created;     // in creation order; index i is drawn with red i / 10
	std::vector<int> expected;      // creation indices in draw order
};

void PrintTo(const SortCase &c, std::ostream *os) { *os << c.name; }

class RenderSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(RenderSort, DrawsByLayerThenOrderThenCreation)
{
	const SortCase &c = GetParam();
	test::RenderScene scene;
	// The reds are computed by the same division here and in the expected list, so the floats can
	// be compared exactly.
	for(size_t i = 0; i < c.created.size(); ++i)
	{
		SpriteRenderer &sprite = AddSquare(scene.Create("sprite"), static_cast<float>(i) / 10.f);
		sprite.SetSortingLayer(c.created[i].layer);
		sprite.SetOrderInLayer(c.created[i].order);
	}
	scene.Step();
	std::vector<float> expected;
	for(int index : c.expected)
		expected.push_back(static_cast<float>(index) / 10.f);
	EXPECT_EQ(DrawnReds(scene.render), expected);
}

// In the Mixed case layer 0 comes first, with index 3 (order -3) ahead of 1 and 2, which tie at
// order 5 and keep their creation order. Layer 1 follows with index 0. Layer 3 is last with index
// 4, despite its order of -100.
INSTANTIATE_TEST_SUITE_P(Keys, RenderSort,
	::testing::Values(SortCase{"LayerBeatsOrder", {{1, -50}, {0, 90}}, {1, 0}},
		SortCase{"OrderWithinLayer", {{2, 5}, {2, -3}, {2, 0}}, {1, 2, 0}},
		SortCase{"CreationBreaksTies", {{0, 7}, {0, 7}, {0, 7}}, {0, 1, 2}},
		SortCase{"Mixed", {{1, 0}, {0, 5}, {0, 5}, {0, -3}, {3, -100}}, {3, 1, 2, 0, 4}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(RenderSystem, ScreenDrawersSortAmongWorldItemsByTheirKeys)
{
	test::RenderScene scene;
	AddSquare(scene.Create("world")).SetSortingLayer(1);
	Vec2 seenSize;
	scene.render.RegisterScreenDrawer(7, [&](engine::DrawList &list, Vec2 size) {
		seenSize = size;
		// The higher layer is appended first, so the expected 0.5, 1, 0.9 can come only from
		// sorting, with the world square on layer 1 between the two screen shapes.
		for(const int layer : {2, 0})
		{
			list.Begin({layer, 0, 0}, engine::DrawSpace::Screen);
			engine::ShapeDesc shape;
			engine::TessellateShape(list, shape, {}, {layer == 2 ? 0.9f : 0.5f, 0.f, 0.f, 1.f});
		}
	});
	scene.Step();
	EXPECT_EQ(DrawnReds(scene.render), (std::vector<float>{0.5f, 1.f, 0.9f}));
	EXPECT_EQ(seenSize, Vec2(1080.f, 1920.f));

	scene.render.UnregisterScreenDrawer(7);
	scene.Step();
	EXPECT_EQ(DrawnReds(scene.render), (std::vector<float>{1.f}));
	// The cast relies on a RenderScene built without a backend argument using a NullBackend.
	auto &null = static_cast<engine::NullBackend &>(scene.render.Backend());
	// One square is two triangles, so the count covers the last frame only and does not add up
	// over both steps.
	EXPECT_EQ(null.Triangles(), 2);
}

TEST(RenderSystem, ItemsWithEqualKeysKeepTheOrderTheyWereAppendedIn)
{
	// More items than a sort handles by insertion, so an unstable sort would show.
	test::RenderScene scene;
	// Even numbers go to layer 1 and odd ones to layer 0, so the frame must show 1, 3, ... 39 and
	// then 0, 2, ... 38.
	scene.render.RegisterScreenDrawer(1, [](engine::DrawList &list, Vec2) {
		for(int i = 0; i < 40; ++i)
		{
			list.Begin({i % 2 == 0 ? 1 : 0, 0, 0}, engine::DrawSpace::Screen);
			engine::TessellateShape(list, engine::ShapeDesc{}, {}, {static_cast<float>(i) / 100.f, 0.f, 0.f, 1.f});
		}
	});
	scene.Step();
	std::vector<float> expected;
	for(const int parity : {1, 0})
		for(int i = 0; i < 40; ++i)
			if(i % 2 == parity)
				expected.push_back(static_cast<float>(i) / 100.f);
	EXPECT_EQ(DrawnReds(scene.render), expected);
}

TEST(RenderSystem, ADrawerThatUnregistersItselfAndTheNextFinishesItsFrame)
{
	test::RenderScene scene;
	// Captured by value: the drawer's own storage must outlive its call.
	const std::vector<float> reds{0.1f, 0.2f, 0.3f};
	// Both removals happen while the system is running its drawers. If the first destroyed this
	// callable at once, the loop over reds would read freed memory.
	scene.render.RegisterScreenDrawer(1, [&render = scene.render, reds](engine::DrawList &list, Vec2) {
		render.UnregisterScreenDrawer(1);
		render.UnregisterScreenDrawer(2);
		for(const float red : reds)
		{
			list.Begin({0, 0, 0}, engine::DrawSpace::Screen);
			engine::TessellateShape(list, engine::ShapeDesc{}, {}, {red, 0.f, 0.f, 1.f});
		}
	});
	scene.render.RegisterScreenDrawer(2, [](engine::DrawList &list, Vec2) {
		list.Begin({0, 0, 0}, engine::DrawSpace::Screen);
		engine::TessellateShape(list, engine::ShapeDesc{}, {}, {0.9f, 0.f, 0.f, 1.f});
	});
	scene.Step();
	// Drawer 2 was removed before its turn, so its 0.9 is missing from this very frame.
	EXPECT_EQ(DrawnReds(scene.render), (std::vector<float>{0.1f, 0.2f, 0.3f}));
	scene.Step();
	EXPECT_TRUE(DrawnReds(scene.render).empty());
}

TEST(RenderSystem, VisibilityChangesCallEveryComponentOnceEachWay)
{
	test::RenderScene scene;
	GameObject &object = scene.Create("walker");
	SpriteRenderer &sprite = AddSquare(object);
	auto &first = object.AddComponent<VisibilityProbe>();
	auto &second = object.AddComponent<VisibilityProbe>();
	second.SetEnabled(false);   // visibility is not a per-frame hook: disabled components hear it too

	// Three frames in view must give one call, since the hook reports a change and not a state.
	scene.Step(3);
	EXPECT_TRUE(sprite.IsVisible());
	EXPECT_EQ(first.visible, 1);
	EXPECT_EQ(second.visible, 1);

	object.GetTransform().SetPosition(Vec2{40.f, 0.f});
	scene.Step(3);
	EXPECT_FALSE(sprite.IsVisible());
	EXPECT_EQ(first.invisible, 1);
	EXPECT_EQ(second.invisible, 1);

	// Half a unit past the view's edge (2.8125 at 9:16 and size 5) the square still overlaps.
	object.GetTransform().SetPosition(Vec2{3.2f, 0.f});
	// The square is one unit wide, so at x = 3.2 its left edge is at 2.7, inside the view's edge
	// at 2.8125.
	scene.Step();
	EXPECT_TRUE(sprite.IsVisible());
	EXPECT_EQ(first.visible, 2);
	EXPECT_EQ(first.invisible, 1);
}

// Visibility has to be tracked for a disabled sprite as well. If it were not, the hook that
// switches the sprite back on would never run and the object would stay hidden.
TEST(RenderSystem, ASpriteSwitchedOffWhileUnseenComesBackWhenItWalksIntoView)
{
	test::RenderScene scene;
	GameObject &member = scene.Create("member");
	SpriteRenderer &sprite = AddSquare(member);
	member.AddComponent<VisibilityProbe>().toggleSprite = true;
	scene.Step();
	ASSERT_EQ(DrawnReds(scene.render).size(), 1u);

	member.GetTransform().SetPosition(Vec2{0.f, 30.f});
	scene.Step();
	EXPECT_FALSE(sprite.Enabled());
	EXPECT_TRUE(DrawnReds(scene.render).empty());

	member.GetTransform().SetPosition(Vec2{0.f, 1.f});
	// One step has to do both: report the sprite as visible, which enables it, and draw it in that
	// same frame.
	scene.Step();
	EXPECT_TRUE(sprite.IsVisible());
	EXPECT_TRUE(sprite.Enabled());
	EXPECT_EQ(DrawnReds(scene.render).size(), 1u);
}

TEST(RenderSystem, DeactivationForgetsVisibilitySoTheNextLifeReportsItAgain)
{
	test::RenderScene scene;
	GameObject &pooled = scene.Create("pooled");
	SpriteRenderer &sprite = AddSquare(pooled);
	auto &probe = pooled.AddComponent<VisibilityProbe>();
	scene.Step();
	ASSERT_EQ(probe.visible, 1);

	// The sprite's state is reset without a call to OnBecameInvisible, so code that pairs the two
	// hooks cannot count on them balancing across a deactivation.
	pooled.SetActive(false);
	scene.Step(2);
	EXPECT_FALSE(sprite.IsVisible());
	EXPECT_EQ(probe.invisible, 0);   // no hook on an inactive object

	pooled.SetActive(true);
	scene.Step();
	EXPECT_EQ(probe.visible, 2);
}

TEST(RenderSystem, WithoutACameraNothingIsVisibleOrDrawnButScreenItemsAre)
{
	// The engine is built by hand here, without the support scene, so that no camera exists.
	engine::Engine engine;
	auto &render = engine.AddSystem<engine::RenderSystem>(engine);
	GameObject &object = engine.GetScene().CreateObject("orphan");
	SpriteRenderer &sprite = AddSquare(object);
	render.RegisterScreenDrawer(1, [](engine::DrawList &list, Vec2) {
		list.Begin({}, engine::DrawSpace::Screen);
		engine::TessellateShape(list, engine::ShapeDesc{}, {}, engine::Colour::White());
	});
	engine::LogCapture log;
	engine.StepFrame(20'000);
	EXPECT_FALSE(sprite.IsVisible());
	EXPECT_EQ(DrawnReds(render), (std::vector<float>{1.f}));
	// The square and the drawer's white shape both have red 1, so only the item's space shows
	// which of them was drawn.
	EXPECT_EQ(render.LastFrame().Items().front().space, engine::DrawSpace::Screen);
}

TEST(RenderSystem, MeasuresWithTheFontWhenDrawingPixelsAndApproximatelyHeadless)
{
	test::RenderScene headless;
	// The last argument is the width to wrap at, and 0 leaves the text on one line.
	const Vec2 wide = headless.render.Measurer().Measure("WWWW", 20.f, false, 0.f);
	const Vec2 narrow = headless.render.Measurer().Measure("iiii", 20.f, false, 0.f);
	// The headless estimate does not look at which letters the text holds, so layouts worked out
	// without a font differ from those in drawn images.
	EXPECT_EQ(wide, narrow);
	EXPECT_EQ(wide, engine::TextMeasurer::Approximate().Measure("WWWW", 20.f, false, 0.f));

	test::RenderScene drawn(std::make_unique<engine::SoftwareImageBackend>(54, 96));
	const engine::TextMeasurer &font = drawn.render.Measurer();
	EXPECT_GT(font.Measure("WWWW", 20.f, false, 0.f).x, 2.f * font.Measure("iiii", 20.f, false, 0.f).x);
	// Wrapping at word boundaries uses the same metrics.
	const Vec2 line = font.Measure("WWWW WWWW", 20.f, false, 0.f);
	// Three quarters of the full width holds one of the two words but not both, so the text breaks
	// once and is two lines high.
	const Vec2 wrapped = font.Measure("WWWW WWWW", 20.f, false, line.x * 0.75f);
	EXPECT_LT(wrapped.x, line.x);
	EXPECT_FLOAT_EQ(wrapped.y, 2.f * line.y);
}

} // namespace
