#pragma once

#include "engine/platform/WallClock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// How the game keeps a moment of the player's calendar in its save and preferences, and
// the rules every dated reward reads it by (the free spin's wait, the daily step, the
// subscription day). A stored time is written in one fixed text form whatever the
// device's language ("dd-MM-yyyy HH:mm:ss", local time); a text that does not read is a
// time never stored, so a damaged stamp makes a reward available rather than blocking it
// for good. Waits are measured on the clock's instants and kept within their period, so
// a clock set back never makes a wait longer than the period; dates are compared as
// calendar dates, year and day, so the turn of a month or year counts as a new day.
class StoredTime {
public:
	// The stored text of the clock's present moment.
	static std::string Now(const engine::WallClock &clock);
	static std::string Write(const engine::LocalDateTime &time);
	// None for an empty or unreadable text.
	static std::optional<engine::LocalDateTime> Read(const engine::WallClock &clock, std::string_view text);

	// Seconds left of a period of periodSeconds that began at the stored time began:
	// 0 when nothing (or nothing readable) is stored or the period is over, never more
	// than the period.
	static int64_t RemainingSeconds(const engine::WallClock &clock, std::string_view began, int64_t periodSeconds);

	// The calendar date of later comes after the date of earlier (the hour does not count).
	static bool IsLaterDate(const engine::LocalDateTime &later, const engine::LocalDateTime &earlier);
	static bool IsSameDate(const engine::LocalDateTime &a, const engine::LocalDateTime &b);
};

} // namespace game
