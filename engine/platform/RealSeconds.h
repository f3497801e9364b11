#pragma once

#include <functional>

namespace engine {

// A source of real (unscaled) seconds for time stamps and real-time deadlines of the
// platform stand-ins. The engine passes its own real clock; tests pass a counter they
// step by hand.
using RealSecondsSource = std::function<double()>;

// The one place the stand-ins may read the system clock: seconds since the Unix epoch.
// Only a default for a program that has no clock of its own to pass.
RealSecondsSource SystemRealSeconds();
// Seconds of the system's steady clock (any origin): for deadlines that must follow the
// player's time whatever the engine's clock does, as in a headless run's fast frames.
RealSecondsSource SteadyRealSeconds();

} // namespace engine
