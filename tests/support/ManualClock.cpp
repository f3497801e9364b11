/*
 * Passes frame lengths and time scale straight to the engine's frame clock.
 */
#include "support/ManualClock.h"

namespace test {

void ManualClock::Advance(engine::Micros realDelta)
{
	clock.BeginFrame(realDelta);
}

bool ManualClock::SetTimeScale(float scale)
{
	return clock.SetTimeScale(scale);
}

} // namespace test
