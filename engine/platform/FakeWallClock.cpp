#include "engine/platform/FakeWallClock.h"

#include <algorithm>

namespace engine {

FakeWallClock::FakeWallClock(int64_t epochSeconds, int32_t utcOffsetSeconds)
	: now(epochSeconds), baseOffset(utcOffsetSeconds)
{
}

int32_t FakeWallClock::OffsetAt(int64_t epochSeconds) const
{
	int32_t offset = baseOffset;
	for(const auto &[from, changed] : offsetChanges)
		if(epochSeconds >= from)
			offset = changed;
	return offset;
}

LocalDateTime FakeWallClock::ToLocal(int64_t epochSeconds) const
{
	LocalDateTime local = CalendarFromSeconds(epochSeconds + OffsetAt(epochSeconds));
	local.epochSeconds = epochSeconds;
	return local;
}

int64_t FakeWallClock::ToEpochSeconds(const LocalDateTime &local) const
{
	// Try each offset the zone uses; the first one consistent with its own instant wins,
	// which picks the earlier instant for a time repeated when clocks go back.
	const int64_t localSeconds = SecondsFromCalendar(local);
	std::vector<int32_t> offsets{baseOffset};
	for(const auto &change : offsetChanges)
		offsets.push_back(change.second);
	std::vector<int64_t> candidates;
	for(const int32_t offset : offsets)
		if(OffsetAt(localSeconds - offset) == offset)
			candidates.push_back(localSeconds - offset);
	if(!candidates.empty())
		return *std::min_element(candidates.begin(), candidates.end());
	// A time skipped when clocks went forward reads as the offset before the change would
	// put it (02:30 becomes 03:30), as the system's own conversion does.
	int32_t previous = baseOffset;
	for(const auto &[from, changed] : offsetChanges)
	{
		if(localSeconds - previous >= from && localSeconds - changed < from)
			return localSeconds - previous;
		previous = changed;
	}
	return localSeconds - baseOffset;
}

bool FakeWallClock::SetLocalNow(std::string_view text)
{
	const std::optional<LocalDateTime> local = ParseDateTime(text);
	if(!local)
		return false;
	now = local->epochSeconds;
	return true;
}

void FakeWallClock::ChangeOffsetAt(int64_t epochSeconds, int32_t offsetSeconds)
{
	offsetChanges.emplace_back(epochSeconds, offsetSeconds);
	std::sort(offsetChanges.begin(), offsetChanges.end());
}

} // namespace engine
