/*
 * Feeds a frame clock raw microsecond deltas and checks the real time, scaled game time and fixed
 * step counts that come out. Each test has its own clock, where BeginFrame adds time to a backlog
 * and TakeFixedSteps then draws whole steps from it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FrameClock, TimeScaleZeroStopsGameTimeAndFixedStepsButNotRealTime)
{
	engine::FrameClock clock;
	clock.SetTimeScale(0.f);
	clock.BeginFrame(20'000);
	EXPECT_EQ(clock.TakeFixedSteps(), 0);
	EXPECT_EQ(clock.GameMicros(), 0);
	EXPECT_EQ(clock.RealMicros(), 20'000);
}

TEST(FrameClock, CatchUpIsCappedAndTheStallIsDropped)
{
	engine::FrameClock clock;
	clock.BeginFrame(250'000);  // 12.5 steps of backlog
	EXPECT_EQ(clock.TakeFixedSteps(), 8);
	clock.BeginFrame(10'000);
	// The remaining 4.5 steps were cut to half a step, so one more 10 ms makes one step.
	EXPECT_EQ(clock.TakeFixedSteps(), 1);
	clock.BeginFrame(10'000'000);  // clamped to 250 ms
	EXPECT_EQ(clock.RealDeltaMicros(), 250'000);
}

TEST(FrameClock, RefusesBadScalesAndZeroSteps)
{
	engine::LogCapture log;
	engine::Log::SetConsoleEnabled(false);
	engine::FrameClock clock;
	// A refused scale leaves the old one in force, so 1 is still read back after both calls.
	EXPECT_FALSE(clock.SetTimeScale(-1.f));
	EXPECT_FALSE(clock.SetTimeScale(NAN));
	EXPECT_EQ(clock.TimeScale(), 1.f);
	EXPECT_FALSE(clock.SetFixedStep(0.f));
	EXPECT_EQ(clock.FixedStepMicros(), 20'000);
	EXPECT_TRUE(clock.SetFixedStep(0.01f));
	EXPECT_EQ(clock.FixedStepMicros(), 10'000);
	// With the step now 10 ms, a 20 ms frame holds two steps; the default 20 ms step would give
	// one.
	clock.BeginFrame(20'000);
	EXPECT_EQ(clock.TakeFixedSteps(), 2);
	engine::Log::SetConsoleEnabled(true);
}

TEST(FrameClock, HalfSpeedScalesDelta)
{
	engine::FrameClock clock;
	clock.SetTimeScale(0.5f);
	clock.BeginFrame(20'000);
	EXPECT_EQ(clock.DeltaMicros(), 10'000);
	EXPECT_FLOAT_EQ(clock.Time().delta, 0.01f);
}

} // namespace
