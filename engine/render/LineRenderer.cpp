/*
 * Turns a list of points into a textured strip of triangles. Append brings the points to world
 * space, measures the distance along them, places a left and right station at each point, cuts the
 * strip at whole values of u when the texture repeats, and then emits vertex pairs joined by
 * triangles. WorldBounds shares the world-space scratch list with Append, and each refills it
 * before reading.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec2 LerpPoint(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

} // namespace

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec2 position)
{
	if(index < 0 || index >= PositionCount())
	{
		Log::Once("line-index", LogLevel::Warning, "line renderer position index out of range");
		return;
	}
	positions[static_cast<size_t>(index)] = position;
}

Vec2 LineRenderer::GetPosition(int index) const
{
	return index >= 0 && index < PositionCount() ? positions[static_cast<size_t>(index)] : Vec2{};
}

void LineRenderer::SetWidth(float start, float end)
{
	// std::max alone would let infinity through, so non-finite widths become 0 first.
	startWidth = std::isfinite(start) ? std::max(start, 0.f) : 0.f;
	endWidth = std::isfinite(end) ? std::max(end, 0.f) : 0.f;
}

void LineRenderer::SetColours(Colour start, Colour end)
{
	startColour = start;
	endColour = end;
}

void LineRenderer::WorldPoints(std::vector<Vec2> &out) const
{
	out.clear();
	if(worldSpace)
	{
		out.assign(positions.begin(), positions.end());
		return;
	}
	const Affine2D m = Owner().GetTransform().LocalToWorld();
	for(const Vec2 &p : positions)
		out.push_back(m.Apply(p));
}

bool LineRenderer::WorldBounds(Rect &out) const
{
	if(positions.size() < 2)
		return false;
	WorldPoints(points);
	Rect r{points[0], points[0]};
	for(const Vec2 &p : points)
	{
		r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
		r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
	}
	// No station lies further from its point than half the wider end, so this margin covers the
	// strip.
	const float half = 0.5f * std::max(startWidth, endWidth);
	out = {r.min - Vec2{half, half}, r.max + Vec2{half, half}};
	return true;
}

void LineRenderer::Append(DrawList &list)
{
	WorldPoints(points);
	const size_t n = points.size();
	if(n < 2)
		return;
	distances.assign(n, 0.f);
	for(size_t i = 1; i < n; ++i)
		distances[i] = distances[i - 1] + Vec2::Distance(points[i - 1], points[i]);
	const float total = distances[n - 1];
	// Without a texture, or with a zero or non-finite scale, u runs 0 to 1 over the line and no
	// cuts are made.
	const bool tiled = texture != 0 && std::isfinite(textureScale) && textureScale != 0.f;
	const auto uAt = [&](float distance) {
		if(tiled)
			return distance * textureScale + textureOffset;
		return total > 0.f ? distance / total : 0.f;
	};

	// One station per point, offset along the averaged normal; widths and colours run
	// with the distance travelled.
	stations.clear();
	for(size_t i = 0; i < n; ++i)
	{
		// Inner points use the chord from the previous to the next point, end points their single
		// segment. For (0,0), (1,0), (1,1) the middle chord is (1,1), so the offset there runs
		// diagonally.
		const Vec2 ahead = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
		const Vec2 dir = SafeNormalize(ahead, {1.f, 0.f});
		const float f = total > 0.f ? distances[i] / total : 0.f;
		const Vec2 offset = Vec2{-dir.y, dir.x} * (0.5f * Lerp(startWidth, endWidth, f));
		stations.push_back({points[i] + offset, points[i] - offset, Colour::Lerp(startColour, endColour, f), uAt(distances[i])});
	}
	// Cut stations wherever u crosses a whole number between two points.
	if(tiled)
	{
		std::vector<Station> cut;
		cut.reserve(stations.size() * 2);
		for(size_t i = 0; i + 1 < n; ++i)
		{
			const Station &a = stations[i], &b = stations[i + 1];
			cut.push_back(a);
			// Nothing is crossed here, and the division by b.u - a.u below would be by zero.
			if(a.u == b.u)
				continue;
			const bool rising = b.u > a.u;
			// The first whole number strictly beyond a.u: from 0.3 to 2.5 the cuts are 1 and 2,
			// and from 2.5 to 0.3 they are 2 and 1.
			float k = rising ? std::floor(a.u) + 1.f : std::ceil(a.u) - 1.f;
			// A pathological scale could give millions of pieces; past this the strip stays whole.
			for(int guard = 0; guard < 4096 && (rising ? k < b.u : k > b.u); ++guard, k += rising ? 1.f : -1.f)
			{
				const float t = (k - a.u) / (b.u - a.u);
				cut.push_back({LerpPoint(a.left, b.left, t), LerpPoint(a.right, b.right, t),
					Colour::Lerp(a.colour, b.colour, t), k});
			}
		}
		// The loop adds only the first station of each segment, so the final one is added here.
		cut.push_back(stations[n - 1]);
		stations.swap(cut);
	}

	list.Begin(Key(), DrawSpace::World, texture);
	bool started = false;
	float piece = 0.f;
	uint32_t last = 0;   // first vertex of the last pair
	const auto pair = [&](const Station &s, float base) {
		const uint32_t left = list.Vertex(s.left, s.colour, {s.u - base, 0.f});
		list.Vertex(s.right, s.colour, {s.u - base, 1.f});
		return left;
	};
	for(size_t i = 0; i + 1 < stations.size(); ++i)
	{
		const Station &a = stations[i], &b = stations[i + 1];
		// The midpoint tells which repeat the piece lies in whichever way u runs: 1 to 2 and 2 to
		// 1 both give 1.
		const float k = tiled ? std::floor(0.5f * (a.u + b.u)) : 0.f;
		// A new repeat needs its own vertices at the shared position: at u = 2 the old piece ends
		// at 1 while the new one starts at 0.
		if(!started || k != piece)
		{
			last = pair(a, k);
			piece = k;
			started = true;
		}
		const uint32_t next = pair(b, k);
		// Relies on the right vertex directly following the left one, so last + 1 and next + 1 are
		// the right-hand corners.
		list.Index(last, last + 1, next);
		list.Index(last + 1, next + 1, next);
		last = next;
	}
}

} // namespace engine
