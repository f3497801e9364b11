#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment as the player's calendar shows it, with the instant it stands for.
struct LocalDateTime {
	int32_t year = 1970;
	int32_t month = 1;      // 1..12
	int32_t day = 1;        // 1..31
	int32_t hour = 0;
	int32_t minute = 0;
	int32_t second = 0;
	int32_t dayOfYear = 1;  // 1..366
	int32_t dayOfWeek = 4;  // 0 = Sunday
	int64_t epochSeconds = 0;  // seconds since 1970-01-01 00:00 UTC
};

// The calendar clock of the device: daily rewards, "days played" and the dates kept in
// preferences. Injected everywhere it is needed; SystemWallClock is the only code that
// reads the system clock and FakeWallClock serves tests. Differences are taken on
// epoch seconds, so a daylight-saving change never adds or loses an hour.
class WallClock {
public:
	virtual ~WallClock() = default;

	virtual int64_t NowEpochSeconds() const = 0;
	// The local calendar fields of an instant.
	virtual LocalDateTime ToLocal(int64_t epochSeconds) const = 0;
	// The instant that local calendar fields name in this clock's time zone (a time skipped
	// by a daylight-saving change resolves to a neighbouring instant).
	virtual int64_t ToEpochSeconds(const LocalDateTime &local) const = 0;

	LocalDateTime LocalNow() const { return ToLocal(NowEpochSeconds()); }
	// Reads "dd-MM-yyyy HH:mm:ss" as local time; none for other text or an impossible date.
	std::optional<LocalDateTime> ParseDateTime(std::string_view text) const;

	// The calendar fields of seconds counted from 1970-01-01 00:00 in some zone; epochSeconds
	// is left for the caller to fill.
	static LocalDateTime CalendarFromSeconds(int64_t localSeconds);
	// The inverse: seconds from 1970-01-01 00:00 of the fields' date and time.
	static int64_t SecondsFromCalendar(const LocalDateTime &local);
};

// "dd-MM-yyyy HH:mm:ss", the form dates are kept in.
std::string FormatDateTime(const LocalDateTime &time);
// Seconds from a to b (negative when b is earlier).
int64_t SecondsBetween(const LocalDateTime &a, const LocalDateTime &b);
// Calendar days from a's date to b's date, whatever the hours.
int64_t CalendarDaysBetween(const LocalDateTime &a, const LocalDateTime &b);

} // namespace engine
