/*
 * Checks the tween runner with values held in local variables. A tween is given a getter, a
 * setter, an end and a duration or speed; the tests then feed time through Update and look at the
 * value, the number of completions and how many tweens the runner still holds. Two parameterised
 * tables cover durations that come to nothing and time left over between loops. The last two tests
 * count allocations, so they first let the runner do the same work once before they start
 * counting.
 */
#include "engine/tween/TweenRunner.h"

#include "support/AllocationCounter.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::LoopType;
using engine::TweenId;
using engine::TweenOptions;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 0.02f;

// A runner and a few plain values to tween; Frames plays 20 ms frames at time scale 1.
struct TweenFixture : ::testing::Test {
	// Scaled and real time are passed apart, so a test can stop game time with scaled = 0 while
	// real time runs on.
	void Frames(int count, float scaled = kFrame, float real = kFrame)
	{
		for(int i = 0; i < count; ++i)
			runner.Update(scaled, real);
	}
	// durationOrSpeed is in seconds, or in units per second when options.speedBased is set. The
	// tween holds only the pointer, so value must outlive it.
	TweenId FloatTo(float *value, float end, float durationOrSpeed, TweenOptions options = {}, uint64_t owner = 1)
	{
		return runner.Float(owner, [value] { return *value; }, [value](float v) { *value = v; }, end, durationOrSpeed,
			std::move(options));
	}
	TweenOptions Counting(int *completions)
	{
		TweenOptions options;
		options.onComplete = [completions] { ++*completions; };
		return options;
	}

	engine::TweenRunner runner;
};

TEST_F(TweenFixture, ADurationEndsOnItsLastFrameExactlyAndCompletesOnce)
{
	float value = 0.f;
	int completions = 0;
	FloatTo(&value, 10.f, 1.f, Counting(&completions));
	Frames(25);
	EXPECT_NEAR(value, 5.f, 1e-4f);
	// 49 frames make 0.98 s, short of the end, and the 50th lands on it. 0.02f has no exact binary
	// form, so the runner has to end on that frame in spite of rounding in the sum.
	Frames(24);
	EXPECT_LT(value, 10.f);
	EXPECT_EQ(completions, 0);
	Frames(1);
	EXPECT_EQ(value, 10.f);
	EXPECT_EQ(completions, 1);
	Frames(10);
	EXPECT_EQ(completions, 1);
	EXPECT_EQ(runner.Count(), 0);
}

TEST_F(TweenFixture, RealTimeTweensRunWhilePausedAndScaledOnesHold)
{
	float real = 0.f;
	float scaled = 0.f;
	TweenOptions options;
	options.realTime = true;
	FloatTo(&real, 1.f, 1.f, options);
	FloatTo(&scaled, 1.f, 1.f);
	Frames(50, 0.f, kFrame);
	EXPECT_EQ(real, 1.f);
	EXPECT_EQ(scaled, 0.f);
	EXPECT_EQ(runner.Count(), 1);
}

TEST_F(TweenFixture, SpeedFixesTheDurationFromWhereTheTargetIsWhenTheDelayEnds)
{
	Vec2 at{0.f, 0.f};
	int completions = 0;
	TweenOptions options = Counting(&completions);
	options.speedBased = true;
	options.delay = 0.2f;
	runner.Vec2(1, [&] { return at; }, [&](Vec2 v) { at = v; }, Vec2{3.f, 4.f}, 10.f, options);
	Frames(5);
	at = Vec2{3.f, -6.f};  // moved during the delay: 10 units from the end, so 1 s
	Frames(5);
	EXPECT_EQ(at, (Vec2{3.f, -6.f}));
	// 10 units at 10 units/s last 50 frames. Measured from {0, 0}, where the tween was made, the
	// way would be 5 units and over after 25 frames, so the next check would fail.
	Frames(49);
	EXPECT_EQ(completions, 0);
	Frames(1);
	EXPECT_EQ(completions, 1);
	EXPECT_EQ(at, (Vec2{3.f, 4.f}));
}

struct ZeroCase {
	const char *name;
	float end;
	float durationOrSpeed;
	bool speedBased;
	float expected;        // the value after the first step
	const char *logged;    // a fragment of the warning, or empty
};

class TweenZero : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(TweenZero, PutsTheEndInPlaceAtTheNextUpdateAndCompletesOnce)
{
	const ZeroCase &c = GetParam();
	engine::Log::ResetOnce();
	engine::Log::SetConsoleEnabled(false);
	engine::LogCapture log;
	engine::TweenRunner runner;
	float value = 2.f;
	int completions = 0;
	TweenOptions options;
	options.speedBased = c.speedBased;
	options.onComplete = [&] { ++completions; };
	runner.Float(1, [&] { return value; }, [&](float v) { value = v; }, c.end, c.durationOrSpeed, options);
	EXPECT_EQ(completions, 0) << "never at once";
	// No time passes in this update: a tween without a duration must end all the same.
	runner.Update(0.f, 0.f);
	EXPECT_EQ(value, c.expected);
	EXPECT_EQ(completions, 1);
	runner.Update(kFrame, kFrame);
	EXPECT_EQ(completions, 1);
	EXPECT_EQ(runner.Count(), 0);
	if(*c.logged)
		EXPECT_TRUE(log.Contains(c.logged));
	else
		EXPECT_TRUE(log.Lines().empty());
	// The console switch is static and would stay off for later tests. The EXPECT macros do not
	// leave the function, so a failed check still gets here.
	engine::Log::SetConsoleEnabled(true);
}

// The value starts at 2. ZeroSpeed and InfiniteDuration could never arrive, so they jump to 5 with
// a warning. A NaN end is not written, so the 2 stays, yet onComplete still runs.
// NoDistanceAtSpeed is 0 units at 3 units/s, thus 0 s.
INSTANTIATE_TEST_SUITE_P(Zeros, TweenZero, ::testing::Values(
	ZeroCase{"ZeroDuration", 5.f, 0.f, false, 5.f, ""},
	ZeroCase{"NegativeDuration", 5.f, -1.f, false, 5.f, ""},
	ZeroCase{"NoDistanceAtSpeed", 2.f, 3.f, true, 2.f, ""},
	ZeroCase{"ZeroSpeed", 5.f, 0.f, true, 5.f, "speed"},
	ZeroCase{"InfiniteDuration", 5.f, INFINITY, false, 5.f, "non-finite"},
	ZeroCase{"NonFiniteEndLeavesTheTarget", NAN, 1.f, false, 2.f, "non-finite value"}),
	[](const auto &info) { return std::string(info.param.name); });

struct LoopCase {
	const char *name;
	LoopType type;
	int loops;
	float longFrame;       // one long step, then a short one
	float afterLong;
	float shortFrame;
	float afterShort;
	bool completed;
};

class TweenLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TweenLoops, CarryLeftoverTimeAcrossLoopsInOneLongFrame)
{
	const LoopCase &c = GetParam();
	engine::TweenRunner runner;
	float value = 0.f;
	int completions = 0;
	TweenOptions options;
	options.loops = c.loops;
	options.loopType = c.type;
	options.onComplete = [&] { ++completions; };
	runner.Float(1, [&] { return value; }, [&](float v) { value = v; }, 1.f, 0.1f, options);
	runner.Update(c.longFrame, c.longFrame);
	EXPECT_NEAR(value, c.afterLong, 1e-5f);
	EXPECT_EQ(completions, 0);
	runner.Update(c.shortFrame, c.shortFrame);
	EXPECT_NEAR(value, c.afterShort, 1e-5f);
	EXPECT_EQ(completions, c.completed ? 1 : 0);
}

// A loop takes 0.1 s from 0 to 1. YoyoThrice: 0.27 s is two loops and 0.07 s of the third, which
// runs forward again, so 0.7. IncrementalThrice climbs by 1 a loop: 2 + 0.5 = 2.5 after 0.25 s.
// EndlessRestart: 1.03 s is ten loops and 0.03 s, so 0.3.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops, ::testing::Values(
	LoopCase{"RestartThrice", LoopType::Restart, 3, 0.25f, 0.5f, 0.05f, 1.f, true},
	LoopCase{"YoyoTwiceEndsAtTheStart", LoopType::Yoyo, 2, 0.15f, 0.5f, 0.05f, 0.f, true},
	LoopCase{"YoyoThrice", LoopType::Yoyo, 3, 0.27f, 0.7f, 0.03f, 1.f, true},
	LoopCase{"IncrementalThrice", LoopType::Incremental, 3, 0.25f, 2.5f, 0.05f, 3.f, true},
	LoopCase{"EndlessRestart", LoopType::Restart, -1, 1.03f, 0.3f, 0.05f, 0.8f, false}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(TweenFixture, KillTargetEndsThatObjectsTweensWithoutCompletingThem)
{
	float a = 0.f, b = 0.f, c = 0.f, part = 0.f;
	int completions = 0;
	const TweenId first = FloatTo(&a, 1.f, 1.f, Counting(&completions), 7);
	FloatTo(&b, 1.f, 1.f, Counting(&completions), 7);
	FloatTo(&c, 1.f, 1.f, Counting(&completions), 8);
	// A sequence of object 8 that moves something of object 7 first.
	const TweenId partId = FloatTo(&part, 1.f, 1.f, {}, 7);
	runner.MakeSequence(8).Append(partId).AppendInterval(0.5f);
	Frames(10);
	runner.KillTarget(7);
	EXPECT_FALSE(runner.IsActive(first));
	// Left are c and the sequence: it belongs to object 8 and survives, though the part it was
	// playing for object 7 is stopped.
	EXPECT_EQ(runner.Count(), 2);
	Frames(50);
	EXPECT_NEAR(a, 0.2f, 1e-5f);
	EXPECT_NEAR(b, 0.2f, 1e-5f);
	EXPECT_NEAR(part, 0.2f, 1e-5f);
	EXPECT_EQ(c, 1.f);
	EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, KillWithCompleteJumpsToTheFinalStateEvenBeforeTheDelayEnds)
{
	float delayed = 3.f, yoyo = 0.f;
	int completions = 0;
	TweenOptions waiting = Counting(&completions);
	waiting.delay = 1.f;
	const TweenId first = FloatTo(&delayed, 9.f, 1.f, waiting);
	TweenOptions twice = Counting(&completions);
	twice.loops = 2;
	twice.loopType = LoopType::Yoyo;
	const TweenId second = FloatTo(&yoyo, 1.f, 1.f, twice);
	Frames(10);
	// 0.8 s of the delay are left and the value has not moved, yet it ends at 9 and completes as
	// if played.
	runner.Kill(first, true);
	runner.Kill(second, true);
	EXPECT_EQ(delayed, 9.f);
	EXPECT_EQ(yoyo, 0.f) << "two yoyo loops end where they began";
	EXPECT_EQ(completions, 2);
	runner.Kill(first, true);
	Frames(100);
	EXPECT_EQ(completions, 2);
}

TEST_F(TweenFixture, OnCompleteMayStartATweenAndKillItself)
{
	float first = 0.f, second = 0.f;
	TweenId self = TweenId::None;
	TweenOptions options;
	// self is captured by reference because the id exists only once FloatTo returns, after this
	// lambda is built. The tween is already completing here, so Kill with true must not run the
	// callback again, or it would recurse without end.
	options.onComplete = [&] {
		runner.Kill(self, true);
		FloatTo(&second, 1.f, 0.1f);
	};
	self = FloatTo(&first, 1.f, 0.1f, options);
	Frames(5);
	EXPECT_EQ(first, 1.f);
	EXPECT_EQ(second, 0.f) << "a tween made during Update first plays in the next one";
	EXPECT_EQ(runner.Count(), 1);
	Frames(5);
	EXPECT_EQ(second, 1.f);
	EXPECT_EQ(runner.Count(), 0);
}

TEST_F(TweenFixture, ChangeEndValueTurnsAnEndlessSpinAroundOrRedirectsIt)
{
	float angle = 0.f;
	TweenOptions endless;
	endless.loops = -1;
	const TweenId spin = FloatTo(&angle, 360.f, 1.f, endless);
	Frames(25);
	EXPECT_NEAR(angle, 180.f, 1e-3f);
	EXPECT_TRUE(runner.ChangeEndValue(spin, -360.f, true));
	Frames(25);
	EXPECT_NEAR(angle, -180.f, 1e-3f) << "restarted from the start value read when it began";
	// The loop is half done, so keeping the progress leaves 25 frames to reach 360; a restart
	// would only show 180 by then.
	EXPECT_TRUE(runner.ChangeEndValue(spin, 360.f, false));
	Frames(25);
	EXPECT_NEAR(angle, 360.f, 1e-3f) << "kept its progress";
	// The next loop shows where it starts: half a loop from 0 gives 180, while from the -180 held
	// at the change it would give 90.
	Frames(25);
	EXPECT_NEAR(angle, 180.f, 1e-3f);
	EXPECT_TRUE(runner.IsActive(spin));
	EXPECT_FALSE(runner.ChangeEndValue(spin, Vec3{0.f, 0.f, 1.f}, true));
}

TEST_F(TweenFixture, JumpsPathsAndPunchesLandExactlyWhereTheyShould)
{
	Vec3 jumper{}, walker{}, shaken{1.f, 1.f, 0.f};
	runner.Jump(1, [&] { return jumper; }, [&](Vec3 v) { jumper = v; }, Vec3{4.f, 0.f, 0.f}, 2.f, 1, 1.f);
	TweenOptions bySpeed;
	bySpeed.speedBased = true;
	runner.Path(1, [&] { return walker; }, [&](Vec3 v) { walker = v; }, {Vec3{1.f, 0.f, 0.f}, Vec3{1.f, 1.f, 0.f}},
		2.f, bySpeed);
	runner.Punch(1, [&] { return shaken; }, [&](Vec3 v) { shaken = v; }, Vec3{0.5f, 0.f, 0.f}, 1.f, 4, 0.5f);
	float nearestCorner = 10.f;
	float widestShake = 0.f;
	for(int i = 0; i < 25; ++i)
	{
		// The corner and the widest swing fall between the other checks, so they are sampled each
		// frame. At 2 units/s a frame covers about 0.04 units, which is why coming within 0.05 is
		// close enough.
		Frames(1);
		nearestCorner = std::min(nearestCorner, std::hypot(walker.x - 1.f, walker.y));
		widestShake = std::max(widestShake, shaken.x - 1.f);
	}
	EXPECT_NEAR(jumper.x, 2.f, 1e-4f);
	EXPECT_NEAR(jumper.y, 2.f, 1e-4f) << "the top of the arc at half time";
	Frames(25);
	EXPECT_EQ(jumper, (Vec3{4.f, 0.f, 0.f}));
	EXPECT_EQ(shaken, (Vec3{1.f, 1.f, 0.f}));
	EXPECT_GT(widestShake, 0.3f);
	EXPECT_LT(nearestCorner, 0.05f) << "the path goes through its points";
	EXPECT_EQ(runner.Count(), 1) << "the curve is a little longer than 2 units, at 2 units/s";
	Frames(10);
	EXPECT_EQ(runner.Count(), 0);
	EXPECT_EQ(walker, (Vec3{1.f, 1.f, 0.f}));
}

TEST_F(TweenFixture, SteadyStepsAllocateNothing)
{
	std::vector<float> values(1000, 0.f);
	// At 100 s none of these ends while allocations are counted. The tweens point into the vector,
	// so it must not grow from here on.
	for(float &value : values)
		FloatTo(&value, 1.f, 100.f);
	float a = 0.f, b = 0.f;
	// A loop lasts 0.5 + 0.2 = 0.7 s, so the 2 s counted below take in two loop ends, where the
	// parts go back to their start.
	runner.MakeSequence(2)
		.Append(engine::TweenSpec::Float([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5f))
		.Join(engine::TweenSpec::Float([&] { return b; }, [&](float v) { b = v; }, 1.f, 0.3f))
		.AppendInterval(0.2f)
		.SetLoops(-1);
	Frames(1);
	const int64_t before = test::AllocationCount();
	Frames(100);
	EXPECT_EQ(test::AllocationCount(), before);
	EXPECT_EQ(runner.Count(), 1001);
}

// A health bar's fill slides on every hit and a dead zombie fades: tweens started
// again and again once others have ended take back the storage of the ended ones,
// whatever their kind; only the calls' own captures could still allocate, and these
// hold a pointer.
TEST_F(TweenFixture, TweensStartedAfterOthersEndedAllocateNothing)
{
	std::vector<float> fills(200, 0.f);
	engine::Vec3 scale{1.f, 1.f, 1.f};
	engine::Colour tint;
	engine::Vec3 *scaled = &scale;
	engine::Colour *tinted = &tint;
	const auto wave = [&] {
		for(float &fill : fills)
			FloatTo(&fill, fill + 1.f, 0.1f);
		runner.Punch(2, [scaled] { return *scaled; }, [scaled](engine::Vec3 v) { *scaled = v; }, {0.2f, 0.2f, 0.f}, 0.1f);
		runner.Colour(3, [tinted] { return *tinted; }, [tinted](engine::Colour c) { *tinted = c; },
			engine::Colour{1.f, 1.f, 1.f, 0.f}, 0.1f);
		// Five frames play the 0.1 s and the sixth is spare, so no tween is left when a wave ends.
		Frames(6);
	};
	// The first wave may allocate; it leaves behind the storage that the later ones reuse.
	wave();
	ASSERT_EQ(runner.Count(), 0);
	const int64_t before = test::AllocationCount();
	for(int i = 0; i < 5; ++i)
		wave();
	EXPECT_EQ(test::AllocationCount(), before);
	EXPECT_EQ(fills.front(), 6.f);
	EXPECT_EQ(tint.a, 0.f);
}

} // namespace
