#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numeric safety helpers. Every float-to-integer conversion in the game goes through
// these: out-of-range values saturate and NaN becomes 0, so no conversion is undefined.
namespace engine {

int64_t RoundHalfEven(double v);   // nearest, halves to even: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2
int64_t TruncToInt64(double v);    // toward zero, clamped to the int64 range; NaN -> 0
// Toward zero, clamped to the int32 range; NaN -> 0. Inline: path cells and pixels are
// converted in the loops that walk a crowd.
inline int32_t TruncToInt32(double v)
{
	if(std::isnan(v))
		return 0;
	if(v >= 2147483648.0)
		return std::numeric_limits<int32_t>::max();
	if(v <= -2147483649.0)
		return std::numeric_limits<int32_t>::min();
	return static_cast<int32_t>(v);
}
int64_t SaturatingAdd(int64_t a, int64_t b);
int64_t SaturatingMultiply(int64_t a, int64_t b);

// The direction of v, or fallback when v is shorter than minLength (or not finite).
Vec2 SafeNormalize(Vec2 v, Vec2 fallback = {}, float minLength = 1e-5f);
// Moves from toward to by at most maxStep; never overshoots.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
float MoveTowards(float from, float to, float maxStep);
// value / max clamped to 0..1; 0 when max <= 0 or either is not finite (fills and bars).
float Ratio01(double value, double max);
double SafeDivide(double a, double b, double fallback);
float Clamp01(float v);
float Lerp(float a, float b, float t);

// Shortest text that reads back to the same float: 5 -> "5", 2.5 -> "2.5".
std::string FormatShortest(float v);
// Whole-text, locale-independent parsing; surrounding spaces are trimmed.
std::optional<int64_t> ParseInt64(std::string_view s);
std::optional<float> ParseFloat(std::string_view s);
std::optional<double> ParseDouble(std::string_view s);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<Colour> ParseHexColour(std::string_view s);
std::string_view Trim(std::string_view s);

} // namespace engine
