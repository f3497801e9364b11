#include "game/squad/TickSchedule.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Sums of frame times drift below exact multiples of the interval; a tick due within
// this much still counts as due, so 0.1 + 0.1 + ... reaches the 0.5 s tick on time.
constexpr float kSlack = 1e-4f;
} // namespace

TickSchedule::TickSchedule(float duration, int totalTurn)
	: total(std::max(1, totalTurn))
{
	interval = std::isfinite(duration) && duration > 0.f ? duration / static_cast<float>(total) : 0.f;
}

int TickSchedule::TakeDue(float elapsed, bool expired)
{
	int due = 0;
	while(done < total && (expired || static_cast<float>(done) * interval <= elapsed + kSlack))
	{
		++done;
		++due;
	}
	return due;
}

float TickSchedule::SinceLast(float elapsed) const
{
	if(done == 0)
		return 0.f;
	return std::max(0.f, elapsed - static_cast<float>(done - 1) * interval);
}

} // namespace game
