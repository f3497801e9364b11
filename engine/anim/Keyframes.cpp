/*
 * Evaluates sorted key lists at a given time: the SampleKeys overloads share one template that
 * finds the two keys around the time and blends them by the earlier key's curve, while KeyAt picks
 * a key without blending.
 */
#include "engine/anim/Keyframes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float Eased(CurveType curve, float u)
{
	switch(curve)
	{
		case CurveType::Linear:
			return u;
		case CurveType::Stepped:
			return 0.f;
		case CurveType::EaseInOut:
			// Half a cosine wave: u = 0.25 gives about 0.146 and u = 0.5 gives 0.5, so the motion
			// starts and ends slowly.
			return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
	}
	return u;
}

Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Colour Mix(Colour a, Colour b, float t) { return Colour::Lerp(a, b, t); }

template<class Key, class Value>
Value Sample(std::span<const Key> keys, float time, Value fallback)
{
	if(keys.empty())
		return fallback;
	// Written as a negation so that a NaN time also ends here instead of reaching the search.
	if(!(time > keys.front().time))
		return keys.front().value;
	if(time >= keys.back().time)
		return keys.back().value;
	// The two returns above leave a time strictly inside the keys, so next is neither begin nor
	// end. Of several keys at one time, the last starts the segment.
	const auto next = std::upper_bound(keys.begin(), keys.end(), time,
		[](float t, const Key &k) { return t < k.time; });
	const Key &b = *next;
	const Key &a = *(next - 1);
	const float span = b.time - a.time;
	const float u = span > 0.f ? std::clamp((time - a.time) / span, 0.f, 1.f) : 1.f;
	return Mix(a.value, b.value, Eased(a.curve, u));
}

} // namespace

float SampleKeys(std::span<const FloatKey> keys, float time, float fallback) { return Sample(keys, time, fallback); }
Vec2 SampleKeys(std::span<const Vec2Key> keys, float time, Vec2 fallback) { return Sample(keys, time, fallback); }
Colour SampleKeys(std::span<const ColourKey> keys, float time, Colour fallback) { return Sample(keys, time, fallback); }

const AttachmentKey *KeyAt(std::span<const AttachmentKey> keys, float time)
{
	const auto next = std::upper_bound(keys.begin(), keys.end(), time,
		[](float t, const AttachmentKey &k) { return t < k.time; });
	return next == keys.begin() ? nullptr : &*(next - 1);
}

std::optional<CurveType> ParseCurve(std::string_view name)
{
	if(name == "linear")
		return CurveType::Linear;
	if(name == "stepped")
		return CurveType::Stepped;
	if(name == "ease-in-out")
		return CurveType::EaseInOut;
	return std::nullopt;
}

} // namespace engine
