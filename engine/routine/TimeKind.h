#pragma once

#include "engine/core/Clock.h"
#include "engine/core/MathUtil.h"

#include <cmath>

namespace engine {

// Which clock a wait, a delayed call or a tween counts. Scaled is game time and stops
// at time scale 0; Real is unscaled and keeps running in a paused game (popups, toasts).
enum class TimeKind { Scaled, Real };

// Seconds given to a wait, delay or tween, as whole microseconds. Negative and NaN
// count as 0; huge and infinite values saturate instead of overflowing.
inline Micros DurationMicros(float seconds)
{
	if(!(seconds > 0.f))
		return 0;
	return TruncToInt64(std::round(static_cast<double>(seconds) * 1'000'000.0));
}

} // namespace engine
