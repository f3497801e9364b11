/*
 * Turns shape descriptions into vertices and indices of a draw list, and keeps the process-wide
 * list of sorting layer names. Tessellation starts from the local bounding box, whose minimum is
 * the origin for texture coordinates. Rectangles, triangles and rings write their triangles
 * directly, while the other shapes collect an outline in a stack buffer and close it into a fan
 * around a centre point. Points stay in local space until they are added to the list, so texture
 * coordinates do not depend on the transform.
 */
#include "engine/render/Shapes.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

int SegmentsFor(const ShapeDesc &shape, float radius)
{
	if(shape.segments > 0)
		return shape.segments;
	// Enough to look round at phone size without wasting triangles on tiny dots; the
	// size is in world units (about 100 px each) or pixels, so judge it by both.
	const float r = radius > 4.f ? radius / 16.f : radius * 6.f;
	// Saturating: a NaN or huge size from a bad tween must not reach an undefined cast.
	return std::clamp(TruncToInt32(12.f + r * 4.f), 12, 48);
}

// Maps a local point into the texture region with v running against local y. With the default
// region the box minimum gets (0, 1) and a point one full size away gets (1, 0).
Vec2 UvOf(const ShapeDesc &shape, Vec2 local, Vec2 origin)
{
	// The floor under each divisor keeps a shape of zero width or height from dividing by zero.
	const Vec2 rel{(local.x - origin.x) / std::max(shape.size.x, 1e-6f), (local.y - origin.y) / std::max(shape.size.y, 1e-6f)};
	return {shape.uv.min.x + rel.x * shape.uv.Width(), shape.uv.max.y - rel.y * shape.uv.Height()};
}

// A fan around centre through the given outline (closed).
void Fan(DrawList &list, const ShapeDesc &shape, const Affine2D &m, Colour colour, Vec2 centre,
	std::span<const Vec2> outline, Vec2 origin)
{
	// The outline vertices must directly follow the centre, because the indices below are computed
	// from its index alone.
	const uint32_t c = list.Vertex(m.Apply(centre), colour, UvOf(shape, centre, origin));
	const uint32_t first = c + 1;
	for(const Vec2 &p : outline)
		list.Vertex(m.Apply(p), colour, UvOf(shape, p, origin));
	// The modulo closes the outline: with n = 4 the last triangle joins the centre, first + 3 and
	// first.
	const uint32_t n = static_cast<uint32_t>(outline.size());
	for(uint32_t i = 0; i < n; ++i)
		list.Index(c, first + i, first + (i + 1) % n);
}

} // namespace

Rect ShapeBounds(const ShapeDesc &shape)
{
	// A polygon is bounded by its points alone, without size or pivot; one with no points falls
	// back to the box below.
	if(shape.kind == ShapeKind::Polygon && !shape.points.empty())
	{
		Rect r{shape.points[0], shape.points[0]};
		for(const Vec2 &p : shape.points)
		{
			r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
			r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
		}
		return r;
	}
	// A size of 2 x 4 with pivot (0.5, 0) gives a box from (-1, 0) to (1, 4).
	const Vec2 origin{-shape.pivot.x * shape.size.x, -shape.pivot.y * shape.size.y};
	return {origin, origin + shape.size};
}

void TessellateShape(DrawList &list, const ShapeDesc &shape, const Affine2D &m, Colour colour)
{
	const Rect box = ShapeBounds(shape);
	const Vec2 origin = box.min;
	const Vec2 centre = box.Centre();
	const float w = box.Width(), h = box.Height();
	// A small fixed buffer keeps tessellation free of allocations.
	Vec2 outline[256];
	size_t count = 0;
	// Points beyond the buffer's 256 are ignored, so a large explicit segment count cannot write
	// past its end.
	const auto push = [&](Vec2 p) {
		if(count < std::size(outline))
			outline[count++] = p;
	};

	switch(shape.kind)
	{
		case ShapeKind::Rect:
		{
			const Vec2 corners[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
			uint32_t first = 0;
			for(int i = 0; i < 4; ++i)
			{
				const uint32_t v = list.Vertex(m.Apply(corners[i]), colour, UvOf(shape, corners[i], origin));
				if(i == 0)
					first = v;
			}
			list.Index(first, first + 1, first + 2);
			list.Index(first, first + 2, first + 3);
			return;
		}
		case ShapeKind::Triangle:
		{
			// The apex lies at box.max.y, so it points up where y grows upwards and down in screen
			// space.
			const Vec2 p[3] = {{box.min.x, box.min.y}, {box.max.x, box.min.y}, {centre.x, box.max.y}};
			const uint32_t a = list.Vertex(m.Apply(p[0]), colour, UvOf(shape, p[0], origin));
			list.Vertex(m.Apply(p[1]), colour, UvOf(shape, p[1], origin));
			list.Vertex(m.Apply(p[2]), colour, UvOf(shape, p[2], origin));
			list.Index(a, a + 1, a + 2);
			return;
		}
		case ShapeKind::Disc:
		case ShapeKind::Ellipse:
		{
			const int n = SegmentsFor(shape, std::max(w, h) * 0.5f);
			for(int i = 0; i < n; ++i)
			{
				const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
				push({centre.x + std::cos(a) * w * 0.5f, centre.y + std::sin(a) * h * 0.5f});
			}
			break;
		}
		case ShapeKind::RoundedRect:
		case ShapeKind::Capsule:
		{
			float r = shape.kind == ShapeKind::Capsule ? std::min(w, h) * 0.5f : shape.cornerRadius;
			// A radius above half the shorter side would make the corner centres cross; a 4 x 2
			// box allows at most 1.
			r = std::clamp(r, 0.f, std::min(w, h) * 0.5f);
			const int perCorner = std::max(2, SegmentsFor(shape, r) / 4);
			// The order must match the angles below: corner k sweeps from k to k + 1 quarter
			// turns, so corner 0 has to be the one at box.max.
			const Vec2 centres[4] = {{box.max.x - r, box.max.y - r}, {box.min.x + r, box.max.y - r},
				{box.min.x + r, box.min.y + r}, {box.max.x - r, box.min.y + r}};
			// Both ends of each arc are pushed, since the next arc turns about another centre; the
			// straight sides are the gaps between them. Six steps per corner give 4 x 7 = 28
			// points.
			for(int corner = 0; corner < 4; ++corner)
				for(int i = 0; i <= perCorner; ++i)
				{
					const float a = (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(perCorner)) * kPi * 0.5f;
					push({centres[corner].x + std::cos(a) * r, centres[corner].y + std::sin(a) * r});
				}
			break;
		}
		case ShapeKind::Ring:
		{
			const int n = SegmentsFor(shape, std::max(w, h) * 0.5f);
			// At half the shorter side the hole closes along that axis; a thicker band would turn
			// the inner edge inside out.
			const float t = std::clamp(shape.thickness, 0.f, std::min(w, h) * 0.5f);
			uint32_t first = 0;
			for(int i = 0; i < n; ++i)
			{
				const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
				const Vec2 outer{centre.x + std::cos(a) * w * 0.5f, centre.y + std::sin(a) * h * 0.5f};
				const Vec2 inner{centre.x + std::cos(a) * (w * 0.5f - t), centre.y + std::sin(a) * (h * 0.5f - t)};
				const uint32_t v = list.Vertex(m.Apply(outer), colour, UvOf(shape, outer, origin));
				list.Vertex(m.Apply(inner), colour, UvOf(shape, inner, origin));
				if(i == 0)
					first = v;
			}
			for(int i = 0; i < n; ++i)
			{
				// Vertices were added in outer and inner pairs, so pair i starts at first + 2i,
				// and the last segment wraps round to pair 0.
				const uint32_t a = first + static_cast<uint32_t>(2 * i);
				const uint32_t b = first + static_cast<uint32_t>(2 * ((i + 1) % n));
				list.Index(a, b, a + 1);
				list.Index(a + 1, b, b + 1);
			}
			return;
		}
		case ShapeKind::Polygon:
		{
			if(shape.points.size() < 3)
				return;
			Vec2 sum;
			for(const Vec2 &p : shape.points)
			{
				push(p);
				sum += p;
			}
			// The fan centre is the mean of the points, not the box centre that the other fans
			// use.
			Fan(list, shape, m, colour, sum / static_cast<float>(shape.points.size()), {outline, count}, origin);
			return;
		}
	}
	Fan(list, shape, m, colour, centre, {outline, count}, origin);
}

namespace {
// A local static is built on first use, so registration works even during the static
// initialisation of other files.
std::vector<std::string> &LayerNames()
{
	static std::vector<std::string> names;
	return names;
}
} // namespace

// A name already registered keeps its index, so repeating a call does not change the draw order; a
// new name goes on top.
int SortingLayers::Register(std::string_view name)
{
	auto &names = LayerNames();
	for(size_t i = 0; i < names.size(); ++i)
		if(names[i] == name)
			return static_cast<int>(i);
	names.emplace_back(name);
	return static_cast<int>(names.size() - 1);
}

int SortingLayers::IndexOf(std::string_view name)
{
	const auto &names = LayerNames();
	for(size_t i = 0; i < names.size(); ++i)
		if(names[i] == name)
			return static_cast<int>(i);
	Log::Once("sorting:" + std::string(name), LogLevel::Warning, "unknown sorting layer: " + std::string(name));
	return -1;
}

// An index out of range, such as the -1 from IndexOf, yields an empty view.
std::string_view SortingLayers::Name(int index)
{
	const auto &names = LayerNames();
	return index >= 0 && static_cast<size_t>(index) < names.size() ? std::string_view(names[static_cast<size_t>(index)]) : std::string_view();
}

int SortingLayers::Count() { return static_cast<int>(LayerNames().size()); }

} // namespace engine
