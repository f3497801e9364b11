/*
 * Checks the geometry a line of points turns into and how its coordinate space affects drawing and
 * visibility. Each test sets up a LineRenderer in a scene, steps a frame and reads the draw list
 * that frame left behind. The parameterised cases compare vertex and index counts, since these
 * show where a textured strip was cut.
 */
#include "engine/render/LineRenderer.h"

#include "support/RenderScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

struct StripCase {
	const char *name;
	std::vector<Vec2> points;
	bool textured;
	float scale;
	float offset;
	uint32_t vertices;
	uint32_t indices;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const StripCase &c, std::ostream *os) { *os << c.name; }

class LineStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(LineStrip, IsCutAtWholeTextureLengths)
{
	const StripCase &c = GetParam();
	test::RenderScene scene;
	auto &line = scene.Create("beam").AddComponent<engine::LineRenderer>();
	line.SetPositions(c.points);
	line.SetWidth(0.2f, 0.4f);
	if(c.textured)
	{
		engine::GeneratedTexture stripe;
		stripe.name = "chevron_stripe";
		line.SetTexture(scene.render.Generate(stripe));
	}
	line.SetTextureScale(c.scale);
	line.SetTextureOffset(c.offset);
	scene.Step();

	const engine::DrawList &frame = scene.render.LastFrame();
	// However many pieces the strip is cut into, they share one draw item. The check also guards
	// the index below.
	ASSERT_EQ(frame.Items().size(), 1u);
	const engine::DrawItem &item = frame.Items()[0];
	EXPECT_EQ(item.vertexCount, c.vertices);
	EXPECT_EQ(item.indexCount, c.indices);
	// Each piece maps at most one texture length, so no u leaves 0..1.
	for(uint32_t i = 0; i < item.vertexCount; ++i)
	{
		// All items of a frame share one vertex array, so an item's vertices start at its
		// firstVertex.
		const engine::DrawVertex &v = frame.Vertices()[item.firstVertex + i];
		EXPECT_GE(v.uv.x, -1e-4f);
		EXPECT_LE(v.uv.x, 1.f + 1e-4f);
	}
}

// n points and c whole-number crossings strictly inside segments give 2n + 4c vertices
// and 6 (n - 1 + c) indices; a crossing on a point still starts a new piece there.
INSTANTIATE_TEST_SUITE_P(Cases, LineStrip,
	::testing::Values(StripCase{"Untextured", {{-1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}}, false, 1.f, 0.f, 6, 12},
		StripCase{"StretchedWithScaleZero", {{-1.f, 0.f}, {2.f, 0.f}}, true, 0.f, 0.f, 4, 6},
		StripCase{"ThreeCrossings", {{-1.f, 0.f}, {2.f, 0.f}}, true, 1.f, 0.5f, 16, 24},
		StripCase{"CrossingOnAPoint", {{-1.f, 0.f}, {0.f, 0.f}, {1.f, 0.f}}, true, 1.f, 0.f, 8, 12},
		StripCase{"ScrollingBackwards", {{-1.f, 0.f}, {2.f, 0.f}}, true, -1.f, 0.f, 12, 18},
		StripCase{"ShortOfOneLength", {{0.f, 0.f}, {0.f, 0.5f}}, true, 1.f, 0.25f, 4, 6}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(LineRenderer, LocalPointsFollowTheObjectAndBoundVisibility)
{
	test::RenderScene scene;
	engine::GameObject &object = scene.Create("chain", {10.f, 0.f});
	auto &line = object.AddComponent<engine::LineRenderer>();
	line.SetUseWorldSpace(false);
	line.SetPositionCount(2);
	line.SetPosition(0, {-9.f, 0.f});
	// With the object at x = 10, the local points -9 and -8 land at world x 1 and 2, inside the
	// view.
	line.SetPosition(1, {-8.f, 0.f});
	line.SetPosition(5, {0.f, 0.f});   // ignored
	EXPECT_EQ(line.PositionCount(), 2);
	EXPECT_EQ(line.GetPosition(1), Vec2(-8.f, 0.f));
	scene.Step();
	EXPECT_TRUE(line.IsVisible());
	const engine::DrawList &frame = scene.render.LastFrame();
	ASSERT_EQ(frame.Items().size(), 1u);
	EXPECT_NEAR(frame.Vertices()[frame.Items()[0].firstVertex].position.x, 1.f, 1e-5f);

	// The same numbers now count as world positions, x -9 and -8, far left of the view, so the
	// line is neither visible nor drawn.
	line.SetUseWorldSpace(true);
	scene.Step();
	EXPECT_FALSE(line.IsVisible());
	EXPECT_TRUE(scene.render.LastFrame().Items().empty());
}

} // namespace
