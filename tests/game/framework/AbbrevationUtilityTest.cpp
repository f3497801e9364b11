/*
 * Checks how numbers are shortened with K, M and B and how seconds become clock text, each from a
 * table of inputs and expected texts. A failing row prints its input.
 */
#include "game/framework/AbbrevationUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using game::AbbrevationUtility;

TEST(AbbrevationUtility, NumbersShowOneTruncatedDecimalOfTheLargestUnit)
{
	// Digits are cut, not rounded: 1990 gives 1.9K, and 999'999 stays 999.9K instead of becoming
	// 1000.0K. B is the largest unit, so bigger numbers only grow longer. The int64_t minimum has
	// no positive counterpart, so plain negation would overflow.
	const struct {
		int64_t number;
		const char *text;
	} cases[] = {
		{0, "0"},
		{999, "999"},
		{1000, "1.0K"},
		{1234, "1.2K"},
		{1990, "1.9K"},
		{999'999, "999.9K"},
		{1'000'000, "1.0M"},
		{2'560'000, "2.5M"},
		{1'000'000'000, "1.0B"},
		{1'999'999'999'999, "1999.9B"},
		{-999, "-999"},
		{-1234, "-1.2K"},
		{std::numeric_limits<int64_t>::max(), "9223372036.8B"},
		{std::numeric_limits<int64_t>::min(), "-9223372036.8B"},
	};
	for(const auto &c : cases)
		EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(c.number), c.text) << c.number;
}

TEST(AbbrevationUtility, TimesHaveTwoDigitFieldsAndTheShortFormUpToOneHour)
{
	// Fractions of a second are dropped. 3725 s is 3600 + 2 * 60 + 5, and 100 hours widen the hour
	// field.
	const struct {
		float seconds;
		const char *hms;
		const char *automatic;
	} cases[] = {
		{0.f, "00:00:00", "00:00"},
		{59.9f, "00:00:59", "00:59"},
		{125.f, "00:02:05", "02:05"},
		{3600.f, "01:00:00", "00:00"},   // the short form drops the hour
		{3601.f, "01:00:01", "01:00:01"},
		{3725.f, "01:02:05", "01:02:05"},
		{360000.f, "100:00:00", "100:00:00"},
	};
	for(const auto &c : cases)
	{
		EXPECT_EQ(AbbrevationUtility::AbbrevationTimeHMS(c.seconds), c.hms) << c.seconds;
		EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(c.seconds), c.automatic) << c.seconds;
	}
	EXPECT_EQ(AbbrevationUtility::AbbrevationTimeHMS(std::numeric_limits<float>::quiet_NaN()), "00:00:00");
}

} // namespace
