/*
 * Checks that random streams repeat for the same seed and stream number, stay within their bounds
 * and honour weights. The seeds are fixed, so each run draws the same numbers and the loose
 * statistical limits do not fail by chance.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(RandomStream, SameSeedAndStreamRepeatOtherStreamsDiffer)
{
	engine::RandomStream a(42, 0), b(42, 0), c(42, 1);
	int same = 0;
	for(int i = 0; i < 100; ++i)
	{
		const uint32_t x = a.NextU32();
		EXPECT_EQ(x, b.NextU32());
		// Two unrelated 32-bit streams should almost never agree, so fewer than 3 matches in 100
		// draws is a generous limit.
		same += x == c.NextU32();
	}
	EXPECT_LT(same, 3);
}

TEST(RandomStream, RangesKeepTheirBoundsAndEmptyRangesGiveTheStart)
{
	engine::RandomStream r(7, 0);
	bool sawTop = false;
	for(int i = 0; i < 2000; ++i)
	{
		const int32_t half = r.Range(0, 3);
		EXPECT_GE(half, 0);
		EXPECT_LT(half, 3);
		const int32_t closed = r.RangeInclusive(5, 9);
		EXPECT_GE(closed, 5);
		EXPECT_LE(closed, 9);
		sawTop |= closed == 9;
		const float f = r.Value01Open();
		EXPECT_GE(f, 0.f);
		EXPECT_LT(f, 1.f);
	}
	EXPECT_TRUE(sawTop);
	EXPECT_EQ(r.Range(4, 4), 4);
	EXPECT_EQ(r.Range(5, 1), 5);
	EXPECT_EQ(r.RangeInclusive(5, 1), 5);
	EXPECT_FALSE(r.PickIndex(0).has_value());
}

TEST(RandomStream, WeightedPickNeverPicksNonPositiveWeights)
{
	engine::RandomStream r(1, 0);
	const std::array<float, 4> weights{0.f, 3.f, -1.f, 1.f};
	std::array<int, 4> counts{};
	for(int i = 0; i < 4000; ++i)
		++counts[*r.WeightedPick(weights)];
	EXPECT_EQ(counts[0], 0);
	EXPECT_EQ(counts[2], 0);
	// Weights 3 and 1 share 4000 draws as about 3000 to 1000, so asking for more than double
	// leaves a wide margin.
	EXPECT_GT(counts[1], counts[3] * 2);
	const std::vector<float> none{0.f, -2.f};
	EXPECT_FALSE(r.WeightedPick(none).has_value());
}

} // namespace
