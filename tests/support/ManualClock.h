#pragma once

#include "engine/core/Clock.h"

namespace test {

// One 50 Hz frame, the usual step of unit tests.
constexpr engine::Micros Frame20ms = 20'000;

// A frame clock that a test steps by hand instead of the wall clock: each Advance is
// one frame of the given real length, turned into game time by the time scale exactly
// as the engine does. Owned by the test; runners under test read its Clock().
class ManualClock {
public:
	// Starts a frame (real lengths above 250 ms are clamped, as in the engine). Fixed
	// steps are left in the clock for whoever drives them.
	void Advance(engine::Micros realDelta);
	bool SetTimeScale(float scale);
	engine::FrameClock &Clock() { return clock; }

private:
	engine::FrameClock clock;
};

} // namespace test
