/*
 * Turns a tween's progress into values for its target, with one track class for each shape of
 * motion: straight, punch, jump and path. Begin reads the start through the getter and has to run
 * before Apply, which works out the value for an eased progress and a cycle and hands it to the
 * setter. Distance gives the length that speed-based tweens divide by, so it too is meaningful
 * after Begin. The classes stay private to the file and are made through the Make functions at the
 * end.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/core/MathUtil.h"
#include "engine/tween/RecycledBlocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Mixes as a (1 - t) + b t, which lands exactly on a at 0 and on b at 1.
float Mix(float a, float b, float t) { return a * (1.f - t) + b * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
Colour Mix(Colour a, Colour b, float t) { return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)}; }

float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
float Distance(Vec3 a, Vec3 b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }
// Straight-line distance over the four channels, alpha included, so a fade from alpha 1 to 0 with
// the same rgb counts as 1.
float Distance(Colour a, Colour b)
{
	const float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
	return std::sqrt(r * r + g * g + bl * bl + al * al);
}

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 v) { return v.IsFinite(); }
bool Finite(Vec3 v) { return v.IsFinite(); }
bool Finite(Colour c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }

// Stores value in `into` when it holds a finite T.
template<class T>
bool TakeEnd(const TweenValue &value, T &into)
{
	// get_if gives null when the variant holds another type. On either failure `into` keeps its
	// old value, so a refused change leaves the tween playing to its former end.
	const T *next = std::get_if<T>(&value);
	if(!next || !Finite(*next))
		return false;
	into = *next;
	return true;
}

// The straight mix between two values. A new T needs its own Mix, Distance and Finite overloads
// above, a place in TweenValue and an instantiation line below.
template<class T>
class ValueTrack final : public TweenTrack, public RecycledBlocks<ValueTrack<T>> {
public:
	// start begins equal to end, so Distance is 0 until Begin has read the real start.
	ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
		: getter(std::move(getter)), setter(std::move(setter)), start(end), end(end) {}

	void Begin() override { start = getter(); }
	// Mix goes on past 1, which is how incremental loops continue: from 0 to 10 in cycle 2 at 0.5,
	// t is 2.5 and the value 25. Eases that overshoot also pass through unclamped.
	void Apply(float eased, int cycle) override { setter(Mix(start, end, eased + static_cast<float>(cycle))); }
	// Needs engine:: because the member of the same name hides the free functions.
	float Distance() const override { return engine::Distance(start, end); }
	bool Valid() const override { return getter && setter && Finite(end); }
	bool SetEnd(const TweenValue &value) override { return TakeEnd(value, end); }

private:
	std::function<T()> getter;
	std::function<void(T)> setter;
	T start;
	T end;
};

// vibrato is kept at 1 or more and elasticity within 0 to 1, with a non-finite elasticity counting
// as 1.
class PunchTrack final : public TweenTrack, public RecycledBlocks<PunchTrack> {
public:
	PunchTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, int vibrato, float elasticity)
		: getter(std::move(getter)), setter(std::move(setter)), punch(punch), vibrato(std::max(vibrato, 1)),
		  elasticity(std::isfinite(elasticity) ? Clamp01(elasticity) : 1.f) {}

	void Begin() override { origin = getter(); }
	// The cycle is ignored: every loop swings around the one origin that Begin read.
	void Apply(float eased, int) override { setter(origin + punch * Swing(Clamp01(eased))); }
	float Distance() const override { return engine::Distance(Vec3{}, punch); }
	bool Valid() const override { return getter && setter && punch.IsFinite(); }
	bool SetEnd(const TweenValue &value) override { return TakeEnd(value, punch); }

private:
	// A sine of `vibrato` whole swings under a linear fade; 0 at both ends.
	float Swing(float t) const
	{
		if(t <= 0.f || t >= 1.f)
			return 0.f;
		// With vibrato 2 the first peak is at t = 0.125, where the sine is 1 and the fade leaves
		// 0.875. At t = 0.375 the sine is -1, which elasticity 0.5 and the fade of 0.625 turn into
		// -0.3125. An elasticity of 0 removes the swings against the punch direction.
		float wave = std::sin(2.f * std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
		if(wave < 0.f)
			wave *= elasticity;
		return wave * (1.f - t);
	}

	std::function<Vec3()> getter;
	std::function<void(Vec3)> setter;
	Vec3 origin;
	Vec3 punch;
	int vibrato;
	float elasticity;
};

class JumpTrack final : public TweenTrack, public RecycledBlocks<JumpTrack> {
public:
	JumpTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float height, int jumps)
		: getter(std::move(getter)), setter(std::move(setter)), end(end), height(height), jumps(std::max(jumps, 1)) {}

	void Begin() override { start = getter(); }
	void Apply(float eased, int cycle) override
	{
		// The base line may run beyond the end through overshoot or cycles, but the hops below are
		// clamped, so an overshooting ease does not begin an extra hop.
		Vec3 at = Mix(start, end, eased + static_cast<float>(cycle));
		const float hops = Clamp01(eased) * static_cast<float>(jumps);
		const float phase = hops - std::floor(hops);
		// 4p(1 - p) is a parabola that is 0 at both ends of a hop and 1 in its middle. With 2
		// jumps, eased 0.25 gives phase 0.5 and the full height; at eased 1 the phase is 0, so the
		// target lands exactly on the end.
		at.y += height * 4.f * phase * (1.f - phase);
		setter(at);
	}
	float Distance() const override { return engine::Distance(start, end); }
	bool Valid() const override { return getter && setter && end.IsFinite() && std::isfinite(height); }
	bool SetEnd(const TweenValue &value) override { return TakeEnd(value, end); }

private:
	std::function<Vec3()> getter;
	std::function<void(Vec3)> setter;
	Vec3 start;
	Vec3 end;
	float height;
	int jumps;
};

class PathTrack final : public TweenTrack, public RecycledBlocks<PathTrack> {
public:
	PathTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points)
		: getter(std::move(getter)), setter(std::move(setter)), points(std::move(points)) {}

	void Begin() override
	{
		nodes.clear();
		nodes.push_back(getter());
		nodes.insert(nodes.end(), points.begin(), points.end());
		// The curve's length at even steps of each segment, so that progress can be
		// turned into distance travelled.
		lengths.assign(1, 0.f);
		Vec3 previous = nodes.front();
		// Adds 16 entries per segment after the leading 0: two points make three nodes, two
		// segments and 33 lengths. PointAt relies on this layout to get from an index back to its
		// segment.
		for(size_t segment = 0; segment + 1 < nodes.size(); ++segment)
			for(int step = 1; step <= kSamples; ++step)
			{
				const Vec3 at = PointOn(segment, static_cast<float>(step) / kSamples);
				lengths.push_back(lengths.back() + engine::Distance(previous, at));
				previous = at;
			}
	}
	void Apply(float eased, int cycle) override
	{
		// Incremental loops repeat the whole curve from where the last one ended: a path from x =
		// 0 to x = 10 is moved by 20 in cycle 2.
		const Vec3 shift = (nodes.back() - nodes.front()) * static_cast<float>(cycle);
		setter(PointAt(Clamp01(eased)) + shift);
	}
	float Distance() const override { return lengths.empty() ? 0.f : lengths.back(); }
	bool Valid() const override
	{
		// At least one point is required: with the start it makes one segment, without which
		// PointAt would have no pair of lengths to search between.
		return getter && setter && !points.empty()
			&& std::all_of(points.begin(), points.end(), [](Vec3 p) { return p.IsFinite(); });
	}
	// A path is given by its list of points, so a single new end value is always refused.
	bool SetEnd(const TweenValue &) override { return false; }

private:
	static constexpr int kSamples = 16;

	Vec3 PointAt(float t) const
	{
		// The end is returned as the node itself, free of rounding. A curve of no length, with all
		// nodes in one place, stays at its first node.
		if(t >= 1.f || lengths.back() <= 0.f)
			return t >= 1.f ? nodes.back() : nodes.front();
		const float wanted = t * lengths.back();
		const size_t sample = static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end(), wanted) - lengths.begin());
		// Rounding can put wanted at or above the last length, where upper_bound gives the end;
		// the clamp keeps both index and index - 1 inside the list.
		const size_t index = std::clamp<size_t>(sample, 1, lengths.size() - 1);
		const float span = lengths[index] - lengths[index - 1];
		// span can be 0 when the clamp picked a last step that has no length, so the division is
		// guarded.
		const float within = span > 0.f ? (wanted - lengths[index - 1]) / span : 0.f;
		const size_t segment = (index - 1) / kSamples;
		// Index 20 is the fourth step of segment 1, as 19 / 16 = 1 and 19 % 16 = 3; halfway within
		// it, u is 3.5 / 16 = 0.21875.
		const float u = (static_cast<float>((index - 1) % kSamples) + within) / kSamples;
		return PointOn(segment, u);
	}
	// Uniform Catmull-Rom through nodes[segment] and nodes[segment + 1]; the end nodes
	// stand in for the missing neighbours.
	Vec3 PointOn(size_t segment, float u) const
	{
		const Vec3 p0 = nodes[segment == 0 ? 0 : segment - 1];
		const Vec3 p1 = nodes[segment];
		const Vec3 p2 = nodes[segment + 1];
		const Vec3 p3 = nodes[std::min(segment + 2, nodes.size() - 1)];
		const float u2 = u * u;
		const float u3 = u2 * u;
		// At u = 0 this leaves p1 and at u = 1 the terms cancel to p2, so the curve passes through
		// every node and the segments join.
		return (p1 * 2.f + (p2 - p0) * u + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * u2
			+ (p1 * 3.f - p0 - p2 * 3.f + p3) * u3) * 0.5f;
	}

	std::function<Vec3()> getter;
	std::function<void(Vec3)> setter;
	std::vector<Vec3> points;
	std::vector<Vec3> nodes;     // the start, then the points
	std::vector<float> lengths;  // length of the curve up to each sample
};

} // namespace

// Called by each TweenRunner as it is made. The storage is per track type, so a new track class
// needs its own line to take part; PathTrack has none.
void ReserveTrackStorage()
{
	RecycledBlocks<ValueTrack<float>>::Reserve(32);
	RecycledBlocks<ValueTrack<Vec2>>::Reserve(16);
	RecycledBlocks<ValueTrack<Vec3>>::Reserve(32);
	RecycledBlocks<ValueTrack<Colour>>::Reserve(32);
	RecycledBlocks<PunchTrack>::Reserve(8);
	RecycledBlocks<JumpTrack>::Reserve(8);
}

template<class T>
std::unique_ptr<TweenTrack> MakeValueTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
{
	return std::make_unique<ValueTrack<T>>(std::move(getter), std::move(setter), end);
}

// The template's body is in this file, so other files can link just the types instantiated here.
template std::unique_ptr<TweenTrack> MakeValueTrack<float>(std::function<float()>, std::function<void(float)>, float);
template std::unique_ptr<TweenTrack> MakeValueTrack<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2);
template std::unique_ptr<TweenTrack> MakeValueTrack<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3);
template std::unique_ptr<TweenTrack> MakeValueTrack<Colour>(std::function<Colour()>, std::function<void(Colour)>, Colour);

std::unique_ptr<TweenTrack> MakePunchTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	Vec3 punch, int vibrato, float elasticity)
{
	return std::make_unique<PunchTrack>(std::move(getter), std::move(setter), punch, vibrato, elasticity);
}

std::unique_ptr<TweenTrack> MakeJumpTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	Vec3 end, float height, int jumps)
{
	return std::make_unique<JumpTrack>(std::move(getter), std::move(setter), end, height, jumps);
}

std::unique_ptr<TweenTrack> MakePathTrack(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
	std::vector<Vec3> points)
{
	return std::make_unique<PathTrack>(std::move(getter), std::move(setter), std::move(points));
}

} // namespace engine
