/*
 * Converts between counted seconds, calendar fields and the dd-MM-yyyy HH:mm:ss text with integer
 * arithmetic that knows nothing of time zones. It all rests on a day number counted from
 * 1970-01-01: one helper turns a date into it, and CalendarFromSeconds turns it back into fields.
 * The zone enters only through the virtual ToEpochSeconds, which ParseDateTime calls last to fill
 * epochSeconds.
 */
#include "engine/platform/WallClock.h"

#include <cstdio>

namespace engine {

namespace {

constexpr int64_t kSecondsPerDay = 86'400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day)
{
	// Years are counted from March, so a leap day comes last and needs no special case; January
	// and February belong to the year before. 1970-01-01 becomes year 1969, era 4, dayOfYear 306
	// and dayOfEra 135080, and the result is 0.
	year -= month <= 2;
	const int64_t era = (year >= 0 ? year : year - 399) / 400;
	const int64_t yearOfEra = year - era * 400;
	const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
	const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
	return era * 146'097 + dayOfEra - 719'468;
}

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int64_t year, int month)
{
	static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
	return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Rounds down where plain division rounds towards zero, so times before 1970 land on the right
// day: -1 second gives day -1 and second 86399 of it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly `count` digits at text[at].
std::optional<int32_t> Digits(std::string_view text, size_t at, size_t count)
{
	// The range must lie inside the text; ParseDateTime checks the length first. Signs and spaces
	// are refused too.
	int32_t value = 0;
	for(size_t i = at; i < at + count; ++i)
	{
		if(text[i] < '0' || text[i] > '9')
			return std::nullopt;
		value = value * 10 + (text[i] - '0');
	}
	return value;
}

} // namespace

LocalDateTime WallClock::CalendarFromSeconds(int64_t localSeconds)
{
	const int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
	const int64_t secondOfDay = localSeconds - days * kSecondsPerDay;

	// The inverse of DaysFromCivil.
	const int64_t z = days + 719'468;
	const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
	const int64_t dayOfEra = z - era * 146'097;
	// The corrections take out leap days before the division: dayOfEra 1460, a 29 February, gives
	// 1459 / 365 = 3, where 1460 / 365 would already be year 4.
	const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
	const int64_t dayOfYearMarch = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
	const int64_t monthPrime = (5 * dayOfYearMarch + 2) / 153;
	const int64_t day = dayOfYearMarch - (153 * monthPrime + 2) / 5 + 1;
	const int64_t month = monthPrime < 10 ? monthPrime + 3 : monthPrime - 9;
	const int64_t year = yearOfEra + era * 400 + (month <= 2);

	LocalDateTime local;
	local.year = static_cast<int32_t>(year);
	local.month = static_cast<int32_t>(month);
	local.day = static_cast<int32_t>(day);
	local.hour = static_cast<int32_t>(secondOfDay / 3600);
	local.minute = static_cast<int32_t>(secondOfDay / 60 % 60);
	local.second = static_cast<int32_t>(secondOfDay % 60);
	local.dayOfYear = static_cast<int32_t>(days - DaysFromCivil(year, 1, 1) + 1);
	// 1970-01-01 was a Thursday.
	local.dayOfWeek = static_cast<int32_t>(((days % 7) + 11) % 7);
	return local;
}

int64_t WallClock::SecondsFromCalendar(const LocalDateTime &local)
{
	return DaysFromCivil(local.year, local.month, local.day) * kSecondsPerDay
		+ int64_t{local.hour} * 3600 + int64_t{local.minute} * 60 + local.second;
}

std::optional<LocalDateTime> WallClock::ParseDateTime(std::string_view text) const
{
	// dd-MM-yyyy HH:mm:ss
	if(text.size() != 19 || text[2] != '-' || text[5] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
		return std::nullopt;
	const auto day = Digits(text, 0, 2);
	const auto month = Digits(text, 3, 2);
	const auto year = Digits(text, 6, 4);
	const auto hour = Digits(text, 11, 2);
	const auto minute = Digits(text, 14, 2);
	const auto second = Digits(text, 17, 2);
	if(!day || !month || !year || !hour || !minute || !second)
		return std::nullopt;
	// The month is tested before DaysInMonth uses it as an array index. 29-02-2024 passes,
	// 29-02-2023 does not.
	if(*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)
		|| *hour > 23 || *minute > 59 || *second > 59)
		return std::nullopt;

	// Going to seconds and back fills dayOfYear and dayOfWeek, which the text does not hold.
	LocalDateTime local = CalendarFromSeconds(SecondsFromCalendar({*year, *month, *day, *hour, *minute, *second}));
	local.epochSeconds = ToEpochSeconds(local);
	return local;
}

std::string FormatDateTime(const LocalDateTime &time)
{
	char text[64];
	std::snprintf(text, sizeof(text), "%02d-%02d-%04d %02d:%02d:%02d",
		time.day, time.month, time.year, time.hour, time.minute, time.second);
	return text;
}

int64_t SecondsBetween(const LocalDateTime &a, const LocalDateTime &b) { return b.epochSeconds - a.epochSeconds; }

int64_t CalendarDaysBetween(const LocalDateTime &a, const LocalDateTime &b)
{
	// From 23:59 on one day to 00:01 on the next counts as 1; epochSeconds plays no part.
	return DaysFromCivil(b.year, b.month, b.day) - DaysFromCivil(a.year, a.month, a.day);
}

} // namespace engine
