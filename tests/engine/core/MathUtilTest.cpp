/*
 * Pins the edge cases of the number helpers: truncation, rounding, normalising, ratios and text
 * conversion. The helpers are free functions, and bad input is answered with a defined value or an
 * empty optional.
 */
#include "engine/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::TruncToInt64;

TEST(MathUtil, TruncSaturatesAndMapsNaNToZero)
{
	EXPECT_EQ(TruncToInt64(2.9), 2);
	EXPECT_EQ(TruncToInt64(-2.9), -2);
	// 1e30 does not fit in 64 bits, and a plain cast of it would be undefined behaviour, so the
	// result stops at the nearest limit.
	EXPECT_EQ(TruncToInt64(1e30), std::numeric_limits<int64_t>::max());
	EXPECT_EQ(TruncToInt64(-1e30), std::numeric_limits<int64_t>::min());
	EXPECT_EQ(TruncToInt64(std::nan("")), 0);
	EXPECT_EQ(TruncToInt64(std::numeric_limits<double>::infinity()), std::numeric_limits<int64_t>::max());
	EXPECT_EQ(engine::TruncToInt32(3e9), std::numeric_limits<int32_t>::max());
}

TEST(MathUtil, RoundHalfEven)
{
	// Ties go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2, while 2.6 is no tie and
	// goes to 3.
	EXPECT_EQ(engine::RoundHalfEven(0.5), 0);
	EXPECT_EQ(engine::RoundHalfEven(1.5), 2);
	EXPECT_EQ(engine::RoundHalfEven(-2.5), -2);
	EXPECT_EQ(engine::RoundHalfEven(2.6), 3);
}

TEST(MathUtil, SafeNormalizeFallsBackOnShortOrBrokenVectors)
{
	const engine::Vec2 fallback{1.f, 0.f};
	EXPECT_EQ(engine::SafeNormalize({0.f, 0.f}, fallback), fallback);
	EXPECT_EQ(engine::SafeNormalize({NAN, 1.f}, fallback), fallback);
	const engine::Vec2 n = engine::SafeNormalize({3.f, 4.f});
	EXPECT_FLOAT_EQ(n.x, 0.6f);
	EXPECT_FLOAT_EQ(n.y, 0.8f);
}

TEST(MathUtil, RatioIsZeroForEmptyMaximum)
{
	EXPECT_EQ(engine::Ratio01(5, 0), 0.f);
	EXPECT_EQ(engine::Ratio01(5, -1), 0.f);
	EXPECT_EQ(engine::Ratio01(15, 10), 1.f);
	EXPECT_FLOAT_EQ(engine::Ratio01(5, 10), 0.5f);
}

TEST(MathUtil, ParsingIsWholeTextAndLocaleIndependent)
{
	EXPECT_EQ(engine::ParseInt64(" 42 "), 42);
	EXPECT_EQ(engine::ParseInt64("+7"), 7);
	EXPECT_FALSE(engine::ParseInt64("4x").has_value());
	EXPECT_FALSE(engine::ParseInt64("").has_value());
	EXPECT_FLOAT_EQ(*engine::ParseFloat("2.5"), 2.5f);
	EXPECT_FALSE(engine::ParseFloat("2,5").has_value());
	EXPECT_EQ(engine::FormatShortest(5.f), "5");
	EXPECT_EQ(engine::FormatShortest(2.5f), "2.5");
	const auto colour = engine::ParseHexColour("#FF8000");
	ASSERT_TRUE(colour.has_value());
	// The green byte is 80 in hex, which is 128 of 255; the leading # is required.
	EXPECT_FLOAT_EQ(colour->g, 128.f / 255.f);
	EXPECT_FALSE(engine::ParseHexColour("FF8000").has_value());
}

} // namespace
