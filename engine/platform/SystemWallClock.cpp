#include "engine/platform/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemWallClock::NowEpochSeconds() const
{
	return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemWallClock::ToLocal(int64_t epochSeconds) const
{
	const std::time_t t = static_cast<std::time_t>(epochSeconds);
	std::tm fields{};
	if(!localtime_r(&t, &fields))
	{
		LocalDateTime utc = CalendarFromSeconds(epochSeconds);
		utc.epochSeconds = epochSeconds;
		return utc;
	}
	// Rebuilding from the fields gives the day of year and week the same way for every clock.
	LocalDateTime local = CalendarFromSeconds(SecondsFromCalendar(
		{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec}));
	local.epochSeconds = epochSeconds;
	return local;
}

int64_t SystemWallClock::ToEpochSeconds(const LocalDateTime &local) const
{
	std::tm fields{};
	fields.tm_year = local.year - 1900;
	fields.tm_mon = local.month - 1;
	fields.tm_mday = local.day;
	fields.tm_hour = local.hour;
	fields.tm_min = local.minute;
	fields.tm_sec = local.second;
	fields.tm_isdst = -1;  // let the zone rules decide whether summer time applies
	const std::time_t t = std::mktime(&fields);
	// -1 is also a valid instant, but only one second of 1969 could produce it; treat it as failure.
	if(t == static_cast<std::time_t>(-1))
		return SecondsFromCalendar(local);
	return static_cast<int64_t>(t);
}

} // namespace engine
