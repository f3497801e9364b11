/*
 * Turns clock times into stored text and back, keeping no state; waits are worked out from epoch
 * seconds, date tests from calendar fields alone.
 */
#include "game/data/StoredTime.h"

#include <algorithm>
#include <tuple>

namespace game {

std::string StoredTime::Now(const engine::WallClock &clock) { return Write(clock.LocalNow()); }

std::string StoredTime::Write(const engine::LocalDateTime &time) { return engine::FormatDateTime(time); }

std::optional<engine::LocalDateTime> StoredTime::Read(const engine::WallClock &clock, std::string_view text)
{
	if(text.empty())
		return std::nullopt;
	return clock.ParseDateTime(text);
}

int64_t StoredTime::RemainingSeconds(const engine::WallClock &clock, std::string_view began, int64_t periodSeconds)
{
	// A negative period becomes 0 here, since std::clamp below is undefined when its upper bound
	// is under its lower one.
	const int64_t period = std::max<int64_t>(periodSeconds, 0);
	const std::optional<engine::LocalDateTime> start = Read(clock, began);
	if(!start)
		return 0;
	// With a period of 3600, 600 seconds elapsed leave 3000; -50 elapsed would give 3650, cut to
	// 3600.
	const int64_t elapsed = clock.NowEpochSeconds() - start->epochSeconds;
	// A start in the future (the clock was set back) leaves the whole period, no more.
	return std::clamp<int64_t>(period - elapsed, 0, period);
}

bool StoredTime::IsLaterDate(const engine::LocalDateTime &later, const engine::LocalDateTime &earlier)
{
	// The year decides first, so (2025, 1) is later than (2024, 366).
	return std::tie(later.year, later.dayOfYear) > std::tie(earlier.year, earlier.dayOfYear);
}

bool StoredTime::IsSameDate(const engine::LocalDateTime &a, const engine::LocalDateTime &b)
{
	return a.year == b.year && a.dayOfYear == b.dayOfYear;
}

} // namespace game
