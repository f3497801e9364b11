#pragma once

#include <cstdint>

namespace engine {

using Micros = int64_t;

constexpr Micros SecondsToMicros(double seconds) { return static_cast<Micros>(seconds * 1'000'000.0 + (seconds >= 0 ? 0.5 : -0.5)); }
constexpr float MicrosToSeconds(Micros us) { return static_cast<float>(static_cast<double>(us) / 1'000'000.0); }

// What a hook sees of the current frame. Inside a fixed step, delta is the step.
struct FrameTime {
	float delta = 0.f;       // scaled seconds of this frame (0 while paused)
	float realDelta = 0.f;   // unscaled seconds of this frame
	double time = 0.0;       // game time since start: the sum of scaled deltas
	double realTime = 0.0;   // real time since start
	int64_t frame = 0;
};

// The engine's clocks. Time is kept in integer microseconds so that fixed steps and
// waits add up exactly; the time scale multiplies real time into game time, and a
// scale of 0 stops game time (and so physics and scaled waits) but not real time.
class FrameClock {
public:
	static constexpr Micros kDefaultFixedStep = 20'000;
	static constexpr Micros kMaxFrameDelta = 250'000;
	static constexpr int kMaxFixedStepsPerFrame = 8;

	// Starts a frame: real time advances by realDelta (clamped to 250 ms), game time
	// by round(realDelta x time scale), and the fixed-step accumulator gains the latter.
	void BeginFrame(Micros realDelta);
	// How many fixed steps this frame runs (at most 8); a longer backlog is dropped.
	int TakeFixedSteps();

	// Refuses negative or non-finite values (logged); the last writer wins.
	bool SetTimeScale(float scale);
	float TimeScale() const { return timeScale; }
	// Refuses steps below 1 ms (a zero step would never end the catch-up loop) and
	// clamps to at most 0.1 s.
	bool SetFixedStep(float seconds);
	float FixedStep() const { return static_cast<float>(fixedStep) / 1e6f; }
	Micros FixedStepMicros() const { return fixedStep; }

	Micros GameMicros() const { return gameNow; }
	Micros RealMicros() const { return realNow; }
	Micros DeltaMicros() const { return gameDelta; }
	Micros RealDeltaMicros() const { return realDelta; }
	int64_t Frame() const { return frame; }
	FrameTime Time() const;
	FrameTime FixedTime() const;

private:
	Micros gameNow = 0;
	Micros realNow = 0;
	Micros gameDelta = 0;
	Micros realDelta = 0;
	Micros accumulator = 0;
	Micros fixedStep = kDefaultFixedStep;
	float timeScale = 1.f;
	int64_t frame = 0;
};

} // namespace engine
