/*
 * Cuts a shape to its filled part by clipping its triangles against half-planes. An axis fill
 * needs one plane; a radial fill or a sector becomes several wedges of two planes each, whose
 * triangles are simply added together. Clipping runs in local pixels and the transform is applied
 * to the surviving corners, with uv interpolated alongside position so that a texture does not
 * shift as the fill changes.
 */
#include "engine/ui/FillShape.h"

#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Keeps the points where a x + b y + c >= 0.
struct HalfPlane {
	float a = 0.f, b = 0.f, c = 0.f;
	float Eval(Vec2 p) const { return a * p.x + b * p.y + c; }
};

struct ClipVertex {
	Vec2 position;
	Vec2 uv;
};

// A triangle clipped by at most two planes keeps at most five corners.
constexpr size_t kMaxClip = 8;

// Walks the edges in order, keeping each corner inside the plane and adding a point where an edge
// crosses it, so the winding is preserved. The buffers must differ, because out is written while
// in is still being read.
size_t ClipPolygon(const ClipVertex *in, size_t count, const HalfPlane &plane, ClipVertex *out)
{
	size_t n = 0;
	for(size_t i = 0; i < count; ++i)
	{
		const ClipVertex &p = in[i];
		const ClipVertex &q = in[(i + 1) % count];
		const float dp = plane.Eval(p.position);
		const float dq = plane.Eval(q.position);
		if(dp >= 0.f && n < kMaxClip)
			out[n++] = p;
		if((dp >= 0.f) != (dq >= 0.f) && n < kMaxClip)
		{
			// The ends lie on different sides, so the divisor cannot be zero; dp = 3 and dq = -1
			// put the crossing at t = 0.75.
			const float t = dp / (dp - dq);
			out[n++] = {p.position + (q.position - p.position) * t, p.uv + (q.uv - p.uv) * t};
		}
	}
	return n;
}

// The shape tessellated once in local pixels, reused between calls so that filling
// allocates nothing in steady frames.
DrawList &Scratch(const ShapeDesc &shape)
{
	// The returned reference is good only until the next call, which clears and refills the same
	// list.
	static DrawList scratch;
	scratch.Clear();
	scratch.Begin({}, DrawSpace::Screen);
	TessellateShape(scratch, shape, Affine2D{}, Colour::White());
	return scratch;
}

void EmitClipped(DrawList &list, const ShapeDesc &shape, const HalfPlane *planes, size_t planeSets, size_t planesPerSet,
	const Affine2D &m, Colour colour)
{
	const DrawList &scratch = Scratch(shape);
	const auto &vertices = scratch.Vertices();
	const auto &indices = scratch.Indices();
	for(size_t set = 0; set < planeSets; ++set)
	{
		for(size_t i = 0; i + 2 < indices.size(); i += 3)
		{
			ClipVertex a[kMaxClip];
			ClipVertex b[kMaxClip];
			size_t n = 3;
			for(size_t k = 0; k < 3; ++k)
			{
				const DrawVertex &v = vertices[indices[i + k]];
				a[k] = {v.position, v.uv};
			}
			ClipVertex *current = a;
			ClipVertex *next = b;
			for(size_t p = 0; p < planesPerSet && n >= 3; ++p)
			{
				n = ClipPolygon(current, n, planes[set * planesPerSet + p], next);
				// After the swap, current holds the newest polygon, whether or not another plane
				// follows.
				std::swap(current, next);
			}
			if(n < 3)
				continue;
			const uint32_t first = list.Vertex(m.Apply(current[0].position), colour, current[0].uv);
			for(size_t k = 1; k < n; ++k)
				list.Vertex(m.Apply(current[k].position), colour, current[k].uv);
			// A triangle cut by half-planes stays convex, so a fan from its first corner covers
			// it: five corners make three triangles.
			for(size_t k = 1; k + 1 < n; ++k)
				list.Index(first, first + static_cast<uint32_t>(k), first + static_cast<uint32_t>(k + 1));
		}
	}
}

// Splits the sector [start, start + sweep] (radians, y-down, clockwise) into convex
// wedges of at most a quarter turn and clips the shape by each.
void EmitSector(DrawList &list, const ShapeDesc &shape, float start, float sweep, const Affine2D &m, Colour colour)
{
	const Rect box = ShapeBounds(shape);
	const Vec2 c = box.Centre();
	HalfPlane planes[2 * 5];
	size_t sets = 0;
	const float quarter = std::numbers::pi_v<float> * 0.5f;
	// Two half-planes bound a wedge only below half a turn, hence the quarter steps: a sweep of
	// 108 degrees gives wedges of 90 and 18. The small tolerance avoids a sliver wedge from
	// rounding.
	for(float lo = start; lo < start + sweep - 1e-6f && sets < 5; lo += quarter)
	{
		const float hi = std::min(lo + quarter, start + sweep);
		const Vec2 s{std::cos(lo), std::sin(lo)};
		const Vec2 e{std::cos(hi), std::sin(hi)};
		// The first plane keeps what lies clockwise of the start ray, the second what lies before
		// the end ray. A start pointing up, (0, -1), gives x - c.x >= 0, the right half.
		planes[sets * 2] = {-s.y, s.x, s.y * c.x - s.x * c.y};
		planes[sets * 2 + 1] = {e.y, -e.x, -e.y * c.x + e.x * c.y};
		++sets;
	}
	EmitClipped(list, shape, planes, sets, 2, m, colour);
}

} // namespace

void TessellateFilledShape(DrawList &list, const ShapeDesc &shape, const ImageFill &fill, const Affine2D &m,
	Colour colour)
{
	const float amount = std::isfinite(fill.amount) ? Clamp01(fill.amount) : 0.f;
	if(fill.method == FillMethod::None || amount >= 1.f)
	{
		TessellateShape(list, shape, m, colour);
		return;
	}
	if(amount <= 0.f)
		return;
	const Rect box = ShapeBounds(shape);
	HalfPlane plane;
	switch(fill.method)
	{
		// For a box from 0 to 200 and an amount of 0.25, origin 0 keeps x <= 50 and origin 1 keeps
		// x >= 150.
		case FillMethod::Horizontal:
			plane = fill.origin == 1 ? HalfPlane{1.f, 0.f, -(box.max.x - amount * box.Width())}
				: HalfPlane{-1.f, 0.f, box.min.x + amount * box.Width()};
			break;
		case FillMethod::Vertical:
			plane = fill.origin == 1 ? HalfPlane{0.f, 1.f, -(box.max.y - amount * box.Height())}
				: HalfPlane{0.f, -1.f, box.min.y + amount * box.Height()};
			break;
		case FillMethod::Radial:
		{
			// Up is -90 degrees in y-down coordinates; each origin is a quarter turn on.
			const float start = (-90.f + 90.f * static_cast<float>(std::clamp(fill.origin, 0, 3))) * kDegToRad;
			const float sweep = amount * 2.f * std::numbers::pi_v<float>;
			// EmitSector sweeps clockwise only, so a counter-clockwise fill begins at its far end:
			// a quarter from the top covers -180 to -90 degrees instead of -90 to 0.
			EmitSector(list, shape, fill.clockwise ? start : start - sweep, sweep, m, colour);
			return;
		}
		case FillMethod::None:
			break;
	}
	EmitClipped(list, shape, &plane, 1, 1, m, colour);
}

void TessellateShapeSector(DrawList &list, const ShapeDesc &shape, float startDegrees, float sweepDegrees,
	const Affine2D &m, Colour colour)
{
	if(!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || sweepDegrees <= 0.f)
		return;
	if(sweepDegrees >= 360.f)
	{
		TessellateShape(list, shape, m, colour);
		return;
	}
	// Callers count from up, while the cosine and sine count from the right, a quarter turn later.
	EmitSector(list, shape, (startDegrees - 90.f) * kDegToRad, sweepDegrees * kDegToRad, m, colour);
}

} // namespace engine
