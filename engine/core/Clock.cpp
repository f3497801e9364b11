/*
 * Turns each frame's measured time into clamped real time and scaled game time, and adds both to
 * running totals. The scaled part also fills an accumulator, which TakeFixedSteps spends after
 * BeginFrame. A new time scale counts from the next BeginFrame.
 */
#include "engine/core/Clock.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

void FrameClock::BeginFrame(Micros delta)
{
	realDelta = std::clamp<Micros>(delta, 0, kMaxFrameDelta);
	gameDelta = static_cast<Micros>(std::llround(static_cast<double>(realDelta) * static_cast<double>(timeScale)));
	realNow += realDelta;
	gameNow += gameDelta;
	accumulator += gameDelta;
	++frame;
}

int FrameClock::TakeFixedSteps()
{
	int steps = 0;
	// A remainder below one step carries over: 50 ms at the default 20 ms step runs 2 steps and
	// leaves 10 ms for the next frame.
	while(accumulator >= fixedStep && steps < kMaxFixedStepsPerFrame)
	{
		accumulator -= fixedStep;
		++steps;
	}
	// A stall longer than the cap is dropped, never replayed.
	if(accumulator >= fixedStep)
		accumulator %= fixedStep;
	return steps;
}

bool FrameClock::SetTimeScale(float scale)
{
	if(!std::isfinite(scale) || scale < 0.f)
	{
		Log::Warning("time scale refused: " + std::to_string(scale));
		return false;
	}
	timeScale = scale;
	return true;
}

bool FrameClock::SetFixedStep(float seconds)
{
	if(!std::isfinite(seconds) || seconds < 0.001f)
	{
		Log::Warning("fixed step refused (below 1 ms): " + std::to_string(seconds));
		return false;
	}
	fixedStep = std::min<Micros>(SecondsToMicros(seconds), 100'000);
	return true;
}

FrameTime FrameClock::Time() const
{
	return {MicrosToSeconds(gameDelta), MicrosToSeconds(realDelta), static_cast<double>(gameNow) / 1e6,
		static_cast<double>(realNow) / 1e6, frame};
}

FrameTime FrameClock::FixedTime() const
{
	FrameTime t = Time();
	// Only delta is replaced; the clocks and frame number stay those of the whole frame.
	t.delta = FixedStep();
	return t;
}

} // namespace engine
