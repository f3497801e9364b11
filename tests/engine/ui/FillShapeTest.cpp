/*
 * Checks partly filled shapes by measuring the triangles the tessellator appends to a draw list.
 * Cover sums the triangle areas and tests the vertices against a box. The parameterised test
 * divides the area of a filled shape by that of the same shape tessellated whole, and a second
 * test fixes where a radial quarter lies for both turning directions. Only geometry is compared,
 * so no scene is set up.
 */
#include "engine/ui/FillShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::FillMethod;
using engine::Vec2;

// Area of the triangles appended, and whether every vertex stays inside box.
struct Coverage {
	float area = 0.f;
	bool inside = true;
	size_t triangles = 0;
};

// The box must be in the same space as the transformed vertices. An empty list gives area 0,
// inside true and 0 triangles, so inside alone does not tell whether something was drawn.
Coverage Cover(const engine::DrawList &list, engine::Rect box)
{
	Coverage c;
	const auto &v = list.Vertices();
	const auto &idx = list.Indices();
	for(const engine::DrawVertex &p : v)
		if(p.position.x < box.min.x - 1e-3f || p.position.x > box.max.x + 1e-3f || p.position.y < box.min.y - 1e-3f
			|| p.position.y > box.max.y + 1e-3f || !p.position.IsFinite())
			c.inside = false;
	// Adding 2 to i, rather than subtracting 2 from the unsigned size, keeps the loop from
	// wrapping round on an empty index list.
	for(size_t i = 0; i + 2 < idx.size(); i += 3)
	{
		const Vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
		// The absolute value makes winding irrelevant. Overlapping triangles count twice, so an
		// overlap shows up as too large an area.
		c.area += std::abs((b - a).Cross(d - a)) * 0.5f;
		++c.triangles;
	}
	return c;
}

struct FillCase {
	const char *name;
	engine::ShapeKind shape;
	FillMethod method;
	int origin;
	float amount;
	float expectedFraction;
};

class ImageFillArea : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFillArea, CoversTheFilledShareOfTheShapeAndStaysInsideIt)
{
	const FillCase &c = GetParam();
	engine::ShapeDesc shape;
	shape.kind = c.shape;
	shape.size = {160.f, 160.f};
	shape.pivot = {0.f, 0.f};
	// The full and the filled shape share this segment count, so the error of approximating a
	// curve by a polygon largely cancels in the ratio.
	shape.segments = 64;
	engine::DrawList full;
	full.Begin({}, engine::DrawSpace::Screen);
	engine::TessellateShape(full, shape, engine::Affine2D{}, engine::Colour::White());
	const float fullArea = Cover(full, {{0, 0}, {160, 160}}).area;

	engine::DrawList list;
	list.Begin({}, engine::DrawSpace::Screen);
	engine::ImageFill fill{c.method, c.amount, c.origin, true};
	// Placed away from the origin to show the transform is applied after clipping.
	engine::TessellateFilledShape(list, shape, fill, engine::Affine2D::FromTRS({50, 30}, 0.f, {1, 1}), engine::Colour::White());
	// The 160 px square moved by (50, 30) ends at (210, 190).
	const Coverage got = Cover(list, {{50, 30}, {210, 190}});
	EXPECT_TRUE(got.inside) << c.name;
	EXPECT_NEAR(got.area / fullArea, c.expectedFraction, 0.01f) << c.name;
	// Zero area could also come from degenerate triangles, so the empty case demands that none are
	// appended at all.
	if(c.expectedFraction == 0.f)
	{
		EXPECT_EQ(got.triangles, 0u) << c.name;
	}
}

INSTANTIATE_TEST_SUITE_P(Fills, ImageFillArea, ::testing::Values(
	FillCase{"RadialQuarterRect", engine::ShapeKind::Rect, FillMethod::Radial, 0, 0.25f, 0.25f},
	FillCase{"RadialThreeQuartersRect", engine::ShapeKind::Rect, FillMethod::Radial, 0, 0.75f, 0.75f},
	FillCase{"RadialFromLeftDisc", engine::ShapeKind::Disc, FillMethod::Radial, 3, 0.6f, 0.6f},
	FillCase{"RadialAlmostFullRing", engine::ShapeKind::Ring, FillMethod::Radial, 0, 0.99f, 0.99f},
	FillCase{"RadialEmpty", engine::ShapeKind::Disc, FillMethod::Radial, 0, 0.f, 0.f},
	FillCase{"RadialFull", engine::ShapeKind::Disc, FillMethod::Radial, 0, 1.f, 1.f},
	FillCase{"HorizontalFromRight", engine::ShapeKind::Rect, FillMethod::Horizontal, 1, 0.3f, 0.3f},
	FillCase{"VerticalRoundedBar", engine::ShapeKind::RoundedRect, FillMethod::Vertical, 1, 0.5f, 0.5f}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(ImageFill, RadialFillGrowsClockwiseFromTheTop)
{
	// A quarter from the top, clockwise on a y-down screen, is the top-right quadrant.
	engine::ShapeDesc shape;
	shape.size = {100.f, 100.f};
	shape.pivot = {0.f, 0.f};
	engine::DrawList list;
	list.Begin({}, engine::DrawSpace::Screen);
	engine::TessellateFilledShape(list, shape, {FillMethod::Radial, 0.25f, 0, true}, engine::Affine2D{}, engine::Colour::White());
	EXPECT_TRUE(Cover(list, {{50, 0}, {100, 50}}).inside);
	// Only the last field, the clockwise flag, differs here, and the quarter moves to the top-left
	// quadrant.
	engine::DrawList ccw;
	ccw.Begin({}, engine::DrawSpace::Screen);
	engine::TessellateFilledShape(ccw, shape, {FillMethod::Radial, 0.25f, 0, false}, engine::Affine2D{}, engine::Colour::White());
	EXPECT_TRUE(Cover(ccw, {{0, 0}, {50, 50}}).inside);
}

} // namespace
