/*
 * Arithmetic and parsing helpers that give a defined result where plain C++ would overflow, divide
 * by zero or pass NaN on. The rounding functions share one clamping conversion. The parsers trim
 * first, then require the whole remaining text to match, and report failure as an empty optional
 * instead of a default value.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template<class Int>
Int TruncClamped(double v)
{
	if(std::isnan(v))
		return 0;
	const double t = std::trunc(v);
	// The upper bound of the integer type is not exactly representable as a double
	// for int64, so compare against 2^63 instead of max().
	constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
	// The minimum is a power of two and so exact as a double, which is why it needs no adjustment.
	constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
	if(t >= upper)
		return std::numeric_limits<Int>::max();
	if(t < lower)
		return std::numeric_limits<Int>::min();
	return static_cast<Int>(t);
}

} // namespace

int64_t RoundHalfEven(double v)
{
	if(std::isnan(v))
		return 0;
	// nearbyint uses the current rounding mode, which is round-to-nearest-even by default.
	return TruncToInt64(std::nearbyint(v));
}

int64_t TruncToInt64(double v) { return TruncClamped<int64_t>(v); }

int64_t SaturatingAdd(int64_t a, int64_t b)
{
	int64_t r;
	// A sum can overflow only when both operands have the same sign, so the sign of b alone tells
	// which end to return.
	if(__builtin_add_overflow(a, b, &r))
		return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
	return r;
}

int64_t SaturatingMultiply(int64_t a, int64_t b)
{
	int64_t r;
	if(__builtin_mul_overflow(a, b, &r))
		return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
	return r;
}

Vec2 SafeNormalize(Vec2 v, Vec2 fallback, float minLength)
{
	if(!v.IsFinite())
		return fallback;
	const float length = v.Length();
	// Written as a negation so that a NaN on either side also gives the fallback. The zero test
	// matters when minLength is 0 or less, where the division would otherwise be by zero.
	if(!(length >= minLength) || length == 0.f)
		return fallback;
	return v / length;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
	const Vec2 d = to - from;
	const float distance = d.Length();
	// The zero test guards the division below when maxStep is negative.
	if(distance <= maxStep || distance == 0.f)
		return to;
	// From (0, 0) to (3, 4) the distance is 5, so a step of 2 lands on (1.2, 1.6).
	return from + d / distance * maxStep;
}

float MoveTowards(float from, float to, float maxStep)
{
	if(std::fabs(to - from) <= maxStep)
		return to;
	return from + (to > from ? maxStep : -maxStep);
}

float Ratio01(double value, double max)
{
	if(!std::isfinite(value) || !std::isfinite(max) || max <= 0.0)
		return 0.f;
	return static_cast<float>(std::clamp(value / max, 0.0, 1.0));
}

double SafeDivide(double a, double b, double fallback)
{
	if(b == 0.0 || !std::isfinite(a) || !std::isfinite(b))
		return fallback;
	const double r = a / b;
	// Finite operands can still overflow: 1e300 / 1e-300 is infinite and gives the fallback.
	return std::isfinite(r) ? r : fallback;
}

// std::clamp would hand a NaN back unchanged, so it is tested first.
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

std::string FormatShortest(float v)
{
	char buffer[64];
	const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
	return std::string(buffer, result.ptr);
}

std::string_view Trim(std::string_view s)
{
	// The result is a view into the caller's text and is valid only as long as that text.
	const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
	while(!s.empty() && isSpace(s.front()))
		s.remove_prefix(1);
	while(!s.empty() && isSpace(s.back()))
		s.remove_suffix(1);
	return s;
}

std::optional<int64_t> ParseInt64(std::string_view s)
{
	s = Trim(s);
	// std::from_chars does not accept a leading plus sign, so it is removed here.
	if(!s.empty() && s.front() == '+')
		s.remove_prefix(1);
	if(s.empty())
		return std::nullopt;
	int64_t value = 0;
	const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
	// The end pointer rejects leftovers such as "12abc"; ec covers text without digits and values
	// beyond the int64 range.
	if(result.ec != std::errc() || result.ptr != s.data() + s.size())
		return std::nullopt;
	return value;
}

std::optional<double> ParseDouble(std::string_view s)
{
	s = Trim(s);
	if(!s.empty() && s.front() == '+')
		s.remove_prefix(1);
	if(s.empty())
		return std::nullopt;
	double value = 0;
	const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
	if(result.ec != std::errc() || result.ptr != s.data() + s.size())
		return std::nullopt;
	return value;
}

std::optional<float> ParseFloat(std::string_view s)
{
	s = Trim(s);
	if(!s.empty() && s.front() == '+')
		s.remove_prefix(1);
	if(s.empty())
		return std::nullopt;
	float value = 0;
	// Read directly as a float, so "1e40" fails as out of range. "inf" and "nan" do parse, and
	// callers that need a finite number must check.
	const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
	if(result.ec != std::errc() || result.ptr != s.data() + s.size())
		return std::nullopt;
	return value;
}

std::optional<Colour> ParseHexColour(std::string_view s)
{
	s = Trim(s);
	if(s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9))
		return std::nullopt;
	// Alpha starts at 255, so the six-digit form is opaque.
	uint8_t channels[4] = {0, 0, 0, 255};
	// i counts digits after the '#': 7 characters give pairs at 0, 2 and 4, and 9 add one at 6.
	// "#FF8000" becomes 255, 128, 0, 255.
	for(size_t i = 0; i + 1 < s.size(); i += 2)
	{
		unsigned value = 0;
		const char *first = s.data() + 1 + i;
		const auto result = std::from_chars(first, first + 2, value, 16);
		// Both digits must be used up; "1g" stops after one and is refused.
		if(result.ec != std::errc() || result.ptr != first + 2)
			return std::nullopt;
		channels[i / 2] = static_cast<uint8_t>(value);
	}
	return Colour::Rgb(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace engine
