#pragma once

#include "engine/platform/WallClock.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A calendar clock that tests set and advance by hand. Its time zone is a UTC offset that
// can change at chosen instants, so daylight-saving changes are tested without touching the
// machine's zone settings.
class FakeWallClock : public WallClock {
public:
	// 01-06-2026 12:00:00 UTC unless told otherwise.
	explicit FakeWallClock(int64_t epochSeconds = 1'780'315'200, int32_t utcOffsetSeconds = 0);

	int64_t NowEpochSeconds() const override { return now; }
	LocalDateTime ToLocal(int64_t epochSeconds) const override;
	int64_t ToEpochSeconds(const LocalDateTime &local) const override;

	void SetNow(int64_t epochSeconds) { now = epochSeconds; }
	// Sets now from "dd-MM-yyyy HH:mm:ss" read as local time; false for unparsable text.
	bool SetLocalNow(std::string_view text);
	void AdvanceSeconds(int64_t seconds) { now += seconds; }
	void AdvanceDays(int64_t days) { now += days * 86'400; }
	// From this instant on, local time is UTC plus offsetSeconds.
	void ChangeOffsetAt(int64_t epochSeconds, int32_t offsetSeconds);

private:
	int32_t OffsetAt(int64_t epochSeconds) const;

	int64_t now;
	int32_t baseOffset;
	std::vector<std::pair<int64_t, int32_t>> offsetChanges;  // sorted by instant
};

} // namespace engine
