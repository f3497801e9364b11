/*
 * Checks the conversions between local date text, epoch seconds and calendar fields, first on a
 * clock whose time and offsets the test sets, then on one that follows the process's time zone.
 * Text is parsed into a LocalDateTime, whose epoch seconds serve both the differences and the way
 * back to text. The last test depends on TZ, which the whole process shares, so a scope object has
 * to stay alive around its conversions.
 */
#include "engine/platform/WallClock.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/SystemWallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

constexpr int64_t kHour = 3600;

TEST(WallClock, TextRoundTripsWithCalendarFields)
{
	const engine::FakeWallClock clock;
	struct Case {
		const char *text;
		int dayOfYear;
		int dayOfWeek;
	};
	// Days of the year count from 1 and weekdays from Sunday as 0. 29-02-2024 is day 31 + 29 = 60,
	// and so is 01-03-1969 (31 + 28 + 1), which also lies before the epoch and so has negative
	// seconds.
	for(const Case &c : {Case{"01-01-2026 00:00:00", 1, 4}, Case{"29-02-2024 23:59:59", 60, 4},
			Case{"31-12-2024 12:30:05", 366, 2}, Case{"01-03-1969 07:08:09", 60, 6}})
	{
		const std::optional<engine::LocalDateTime> time = clock.ParseDateTime(c.text);
		ASSERT_TRUE(time.has_value()) << c.text;
		EXPECT_EQ(engine::FormatDateTime(*time), c.text);
		EXPECT_EQ(time->dayOfYear, c.dayOfYear) << c.text;
		EXPECT_EQ(time->dayOfWeek, c.dayOfWeek) << c.text;
		EXPECT_EQ(engine::FormatDateTime(clock.ToLocal(time->epochSeconds)), c.text);
	}
}

TEST(WallClock, UnparsableOrImpossibleTextIsNone)
{
	const engine::FakeWallClock clock;
	// Besides dates and times out of range, these cover the strict layout: two-digit fields with
	// no sign, one space between date and time, and nothing after the seconds.
	for(const char *text : {"31-02-2026 10:00:00", "29-02-2026 10:00:00", "31-04-2026 10:00:00", "00-01-2026 10:00:00",
			"01-13-2026 10:00:00", "01-01-2026 24:00:00", "01-01-2026 10:60:00", "01-01-2026 10:00:60",
			"2026-01-01 10:00:00", "1-1-2026 10:00:00", "01-01-2026T10:00:00", "01-01-2026 10:00:00 ",
			"01-01-0000 10:00:00", "+1-01-2026 10:00:00", ""})
		EXPECT_FALSE(clock.ParseDateTime(text).has_value()) << '"' << text << '"';
}

// Summer time in a made-up zone: UTC+1, then UTC+2 from 29-03-2026 01:00 UTC, then UTC+1
// again from 25-10-2026 01:00 UTC.
engine::FakeWallClock SummerTimeClock()
{
	engine::FakeWallClock clock(0, kHour);
	clock.ChangeOffsetAt(1'774'746'000, 2 * kHour);
	clock.ChangeOffsetAt(1'792'890'000, kHour);
	return clock;
}

TEST(WallClock, DifferencesCrossMonthYearAndDaylightSavingChanges)
{
	const engine::FakeWallClock utc;
	const engine::FakeWallClock summer = SummerTimeClock();
	struct Case {
		const engine::FakeWallClock *clock;
		const char *from;
		const char *to;
		int64_t seconds;
		int64_t days;
	};
	// Seconds measure elapsed time, while days count changes of date whatever the hour, so one
	// second over midnight is one day. In the summer zone, 28-03 12:00 is 11:00 UTC and 29-03
	// 12:00 is 10:00 UTC, hence 23 hours.
	for(const Case &c : {
			Case{&utc, "31-01-2026 23:00:00", "01-02-2026 01:00:00", 2 * kHour, 1},
			Case{&utc, "31-12-2025 23:59:59", "01-01-2026 00:00:00", 1, 1},
			Case{&utc, "28-02-2024 12:00:00", "01-03-2024 12:00:00", 48 * kHour, 2},
			Case{&utc, "01-01-2026 00:00:00", "31-12-2025 00:00:00", -24 * kHour, -1},
			Case{&summer, "28-03-2026 12:00:00", "29-03-2026 12:00:00", 23 * kHour, 1},
			Case{&summer, "24-10-2026 12:00:00", "25-10-2026 12:00:00", 25 * kHour, 1},
			Case{&summer, "29-03-2026 01:59:59", "29-03-2026 03:00:00", 1, 0},
		})
	{
		const auto from = c.clock->ParseDateTime(c.from);
		const auto to = c.clock->ParseDateTime(c.to);
		// Both optionals are dereferenced below, so a failed parse has to end the test here.
		ASSERT_TRUE(from && to);
		EXPECT_EQ(engine::SecondsBetween(*from, *to), c.seconds) << c.from << " -> " << c.to;
		EXPECT_EQ(engine::CalendarDaysBetween(*from, *to), c.days) << c.from << " -> " << c.to;
	}
}

TEST(FakeWallClock, AdvancesAcrossTheTurnOfTheYearInLocalTime)
{
	engine::FakeWallClock clock = SummerTimeClock();
	ASSERT_TRUE(clock.SetLocalNow("31-12-2025 23:30:00"));
	clock.AdvanceSeconds(kHour);
	EXPECT_EQ(engine::FormatDateTime(clock.LocalNow()), "01-01-2026 00:30:00");
	EXPECT_EQ(clock.LocalNow().dayOfYear, 1);
	// One day of elapsed time across the spring change lands an hour later on the clock face.
	ASSERT_TRUE(clock.SetLocalNow("28-03-2026 12:00:00"));
	clock.AdvanceDays(1);
	EXPECT_EQ(engine::FormatDateTime(clock.LocalNow()), "29-03-2026 13:00:00");
	EXPECT_FALSE(clock.SetLocalNow("not a date"));
	// A time the spring change skips reads as the clocks set forward would show it.
	ASSERT_TRUE(clock.SetLocalNow("29-03-2026 02:30:00"));
	// 02:30 is read with the offset before the change, giving 01:30 UTC, which at UTC+2 shows as
	// 03:30.
	EXPECT_EQ(engine::FormatDateTime(clock.LocalNow()), "29-03-2026 03:30:00");
}

// Restores the process's TZ variable after a test switched it.
class ScopedTimeZone {
public:
	explicit ScopedTimeZone(const char *zone)
	{
		// The value is copied into a string because the pointer from getenv may not survive the
		// setenv below.
		if(const char *previous = std::getenv("TZ"))
			saved = previous;
		setenv("TZ", zone, 1);
		// The C library takes up a changed TZ for its local time conversions through this call.
		tzset();
	}
	~ScopedTimeZone()
	{
		if(saved)
			setenv("TZ", saved->c_str(), 1);
		else
			unsetenv("TZ");
		tzset();
	}

private:
	// Empty when TZ was not set at all, so that the destructor removes the variable instead of
	// setting it to an empty text.
	std::optional<std::string> saved;
};

TEST(SystemWallClock, ConvertsWithTheZoneRulesAcrossDaylightSaving)
{
	if(!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin"))
		GTEST_SKIP() << "no time zone data";
	const ScopedTimeZone zone("Europe/Berlin");
	const engine::SystemWallClock clock;
	const auto before = clock.ParseDateTime("28-03-2026 12:00:00");
	const auto after = clock.ParseDateTime("29-03-2026 12:00:00");
	ASSERT_TRUE(before && after);
	EXPECT_EQ(engine::SecondsBetween(*before, *after), 23 * kHour);
	EXPECT_EQ(before->epochSeconds, 1'774'695'600);  // 11:00 UTC
	EXPECT_EQ(engine::FormatDateTime(clock.ToLocal(after->epochSeconds)), "29-03-2026 12:00:00");
	// 29-03-2026 is a Sunday.
	EXPECT_EQ(clock.ToLocal(after->epochSeconds).dayOfWeek, 0);
}

} // namespace
