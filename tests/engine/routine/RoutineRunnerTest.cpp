/*
 * Checks how a runner drives coroutine routines: when waits end, how children, exceptions and
 * stops are handled, and what allocates. The small routines here report through pointers to a
 * test's locals, so those locals must outlive them. Start runs a routine up to its first wait;
 * after that it moves on only inside Resume, which is called after the clock has advanced. With 20
 * ms frames a 1 s wait takes 50 of them at normal speed.
 */
#include "engine/routine/RoutineRunner.h"

#include "support/AllocationCounter.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Routine;
using engine::RoutineId;
using engine::RoutineRunner;

// Sets a flag when destroyed: shows that a routine's locals were destroyed.
struct Guard {
	explicit Guard(bool *destroyed) : destroyed(destroyed) {}
	// A copy would set the same flag when it was destroyed, while the original was still alive.
	Guard(const Guard &) = delete;
	Guard &operator=(const Guard &) = delete;
	~Guard() { *destroyed = true; }
	bool *destroyed;
};

// A runner on a manual clock with a helper that plays whole frames. Tests stop their
// routines before returning: the routines point at the test's locals.
struct RoutineFixture : ::testing::Test {
	void Frames(int count)
	{
		for(int i = 0; i < count; ++i)
		{
			clock.Advance(test::Frame20ms);
			runner.Resume();
		}
	}

	test::ManualClock clock;
	// Declared after the clock it is built from, and so destroyed before it.
	RoutineRunner runner{clock.Clock()};
};

Routine WaitOneSecond(bool realTime, bool *done)
{
	if(realTime)
		co_await engine::WaitRealSeconds(1.f);
	else
		co_await engine::WaitSeconds(1.f);
	*done = true;
}

// One row of the table: play this many frames at this time scale, then the one-second wait must or
// must not have ended.
struct WaitCase {
	const char *name;
	bool realTime;
	float timeScale;
	int frames;
	bool expectDone;
};

class RoutineWait : public ::testing::TestWithParam<WaitCase> {};

// Makes its own clock and runner, as the parameterised class holds none. A finished routine also
// has to leave the count.
TEST_P(RoutineWait, ResumesOnlyWhenItsOwnClockHasAdvancedEnough)
{
	const WaitCase &c = GetParam();
	test::ManualClock clock;
	clock.SetTimeScale(c.timeScale);
	RoutineRunner runner(clock.Clock());
	bool done = false;
	runner.Start(WaitOneSecond(c.realTime, &done));
	for(int i = 0; i < c.frames; ++i)
	{
		clock.Advance(test::Frame20ms);
		runner.Resume();
	}
	EXPECT_EQ(done, c.expectDone);
	EXPECT_EQ(runner.Count(), c.expectDone ? 0 : 1);
}

// Pairs of rows sit on both sides of the limit. At half speed a frame adds only 10 ms of scaled
// time, so 99 frames give 0.99 s and 100 give the full second. Paused scaled time never gets
// there, while real time still needs its 50 frames.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWait, ::testing::Values(
	WaitCase{"ScaledOneFrameShort", false, 1.f, 49, false},
	WaitCase{"ScaledExact", false, 1.f, 50, true},
	WaitCase{"ScaledWhilePaused", false, 0.f, 500, false},
	WaitCase{"RealWhilePaused", true, 0.f, 50, true},
	WaitCase{"RealOneFrameShort", true, 0.f, 49, false},
	WaitCase{"ScaledAtHalfSpeedShort", false, 0.5f, 99, false},
	WaitCase{"ScaledAtHalfSpeedExact", false, 0.5f, 100, true}),
	[](const auto &info) { return std::string(info.param.name); });

// Has no end of its own, so a test using it must stop it before the counter goes out of scope.
Routine CountFrames(float seconds, bool useNextFrame, int *resumes)
{
	for(;;)
	{
		if(useNextFrame)
			co_await engine::NextFrame();
		else
			co_await engine::WaitSeconds(seconds);
		// Reached only after a wait has ended, so the counter shows resumes and not the start.
		++*resumes;
	}
}

TEST_F(RoutineFixture, ZeroAndNegativeWaitsAndNextFrameResumeOncePerFrameNeverAtOnce)
{
	int zero = 0;
	int negative = 0;
	int next = 0;
	runner.Start(CountFrames(0.f, false, &zero));
	runner.Start(CountFrames(-3.f, false, &negative));
	runner.Start(CountFrames(0.f, true, &next));
	runner.Resume();  // same frame as the start: nothing is due yet
	EXPECT_EQ(zero + negative + next, 0);
	Frames(3);
	runner.Resume();  // a second pass in one frame resumes nothing
	EXPECT_EQ(zero, 3);
	EXPECT_EQ(negative, 3);
	EXPECT_EQ(next, 3);
	runner.StopAll();
}

// The condition is moved into the wait, but whatever it captured by reference must live until the
// routine ends.
Routine WaitForFlag(bool until, std::function<bool()> condition, bool *done)
{
	if(until)
		co_await engine::WaitUntil(std::move(condition));
	else
		co_await engine::WaitWhile(std::move(condition));
	*done = true;
}

TEST_F(RoutineFixture, ConditionsAreTestedOncePerFrameFromTheNextFrameEvenWhilePaused)
{
	clock.SetTimeScale(0.f);
	int tests = 0;
	bool flag = false;
	bool untilDone = false;
	bool whileDone = false;
	runner.Start(WaitForFlag(true, [&] { ++tests; return flag; }, &untilDone));
	runner.Start(WaitForFlag(false, [&] { return !flag; }, &whileDone));
	// Starting the routine does not test its condition, and neither does a pass in the same frame.
	EXPECT_EQ(tests, 0);
	runner.Resume();
	EXPECT_EQ(tests, 0);
	Frames(2);
	// The clock has not moved since the last pass, so the condition is not tested again and the
	// count stays at one test for each of the two frames.
	runner.Resume();
	EXPECT_EQ(tests, 2);
	flag = true;
	EXPECT_FALSE(untilDone);
	// Setting the flag wakes nobody by itself; both routines notice it in this pass, although game
	// time stands still.
	Frames(1);
	EXPECT_TRUE(untilDone);
	EXPECT_TRUE(whileDone);
	EXPECT_EQ(runner.Count(), 0);
}

// Ends normally or by an exception after 0.1 s, which is 5 frames. The guard reports the end of
// its locals on either path, and also when the routine is destroyed while waiting.
Routine Child(std::vector<std::string> *log, bool *childLocalGone, bool fail)
{
	Guard guard(childLocalGone);
	log->push_back("child start");
	co_await engine::WaitSeconds(0.1f);
	if(fail)
		throw std::runtime_error("child failed");
	log->push_back("child end");
}

Routine Parent(std::vector<std::string> *log, bool *childLocalGone, bool fail)
{
	log->push_back("parent start");
	try
	{
		// The child runs at once up to its own wait, and the parent stays here until it ends. An
		// exception leaving the child comes out of this expression, so an ordinary catch handles
		// it.
		co_await Child(log, childLocalGone, fail);
	}
	catch(const std::runtime_error &e)
	{
		log->push_back(e.what());
	}
	log->push_back("parent after child");
	co_await engine::NextFrame();
	log->push_back("parent end");
}

TEST_F(RoutineFixture, ParentGoesOnWhenItsChildEndsAndSeesTheChildsException)
{
	for(bool fail : {false, true})
	{
		std::vector<std::string> log;
		bool childLocalGone = false;
		runner.Start(Parent(&log, &childLocalGone, fail));
		// Both lines are there before any Resume: Start ran the parent into the child and the
		// child to its wait.
		EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
		Frames(4);
		EXPECT_EQ(log.size(), 2u) << "the child waits 5 frames";
		Frames(1);
		const std::string middle = fail ? "child failed" : "child end";
		// The child's end and the parent's next steps fall in the same pass; no extra frame passes
		// between them.
		EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", middle, "parent after child"}));
		EXPECT_TRUE(childLocalGone);
		Frames(1);
		EXPECT_EQ(log.back(), "parent end");
		EXPECT_EQ(runner.Count(), 0);
	}
}

// Runs until it is stopped. The guard then shows when its locals were destroyed, and the counter
// shows whether it was ever resumed.
Routine Hold(bool *destroyed, int *resumes)
{
	Guard guard(destroyed);
	for(;;)
	{
		co_await engine::NextFrame();
		++*resumes;
	}
}

TEST_F(RoutineFixture, StoppingDestroysTheFrameAtOnceByIdNameOrAll)
{
	bool byId = false, byName = false, childOfAll = false, all = false;
	int resumes = 0;
	const RoutineId id = runner.Start(Hold(&byId, &resumes));
	runner.Start("named", Hold(&byName, &resumes));
	std::vector<std::string> log;
	// The flag belongs to the child. Only the parent is in the runner's count, which is why four
	// starts give 4 and not 5.
	runner.Start(Parent(&log, &childOfAll, false));
	runner.Start(Hold(&all, &resumes));
	EXPECT_EQ(runner.Count(), 4);

	runner.Stop(id);
	EXPECT_TRUE(byId);
	EXPECT_FALSE(runner.IsRunning(id));
	runner.Stop("named");
	EXPECT_TRUE(byName);
	EXPECT_FALSE(runner.IsRunning("named"));
	runner.StopAll();
	EXPECT_TRUE(childOfAll) << "a waiting child is destroyed with its parent";
	EXPECT_TRUE(all);
	EXPECT_EQ(runner.Count(), 0);
	Frames(3);
	// The routines were stopped before their first resume, so frames played later must leave the
	// counter and the log untouched.
	EXPECT_EQ(resumes, 0);
	EXPECT_EQ(log.size(), 2u);
	runner.Stop(id);  // stopping an ended routine does nothing
}

TEST_F(RoutineFixture, StartingByNameReplacesTheRunningRoutineOfThatName)
{
	bool firstGone = false, secondGone = false, otherGone = false;
	int resumes = 0;
	runner.Start("blink", Hold(&firstGone, &resumes));
	runner.Start("other", Hold(&otherGone, &resumes));
	// The earlier "blink" is destroyed inside this call, not at the next pass, and "other" is left
	// alone.
	const RoutineId second = runner.Start("blink", Hold(&secondGone, &resumes));
	EXPECT_TRUE(firstGone);
	EXPECT_FALSE(secondGone);
	EXPECT_FALSE(otherGone);
	EXPECT_TRUE(runner.IsRunning("blink"));
	EXPECT_TRUE(runner.IsRunning(second));
	EXPECT_EQ(runner.Count(), 2);
	runner.StopAll();
}

// Stops through the runner while its own code runs, then goes on to its next wait.
Routine StopFromInside(RoutineRunner *runner, bool all, bool *localGone, int *afterStop, bool *afterWait)
{
	Guard guard(localGone);
	co_await engine::NextFrame();
	if(all)
		runner->StopAll();
	else
		runner->Stop("self");
	++*afterStop;  // still running: the frame is destroyed at the next co_await
	co_await engine::NextFrame();
	*afterWait = true;
}

TEST_F(RoutineFixture, ARoutineStoppedFromInsideEndsAtItsNextWait)
{
	for(bool all : {false, true})
	{
		bool localGone = false, afterWait = false, otherGone = false;
		int afterStop = 0, resumes = 0;
		runner.Start("self", StopFromInside(&runner, all, &localGone, &afterStop, &afterWait));
		// Started after "self", to tell the two stops apart: Stop by name leaves this one running,
		// StopAll destroys it.
		runner.Start(Hold(&otherGone, &resumes));
		Frames(1);
		EXPECT_EQ(afterStop, 1);
		EXPECT_TRUE(localGone);
		EXPECT_FALSE(runner.IsRunning("self"));
		EXPECT_EQ(otherGone, all) << "StopAll from inside stops the others at once";
		Frames(2);
		EXPECT_FALSE(afterWait);
		// When only "self" was stopped, the holding routine still points at locals of this loop
		// round, so it has to go before they do.
		runner.StopAll();
	}
}

// The throw leaves the routine's body uncaught, so unwinding destroys the guard and sets the flag.
Routine ThrowAfterAFrame(bool *localGone)
{
	Guard guard(localGone);
	co_await engine::NextFrame();
	throw std::runtime_error("boom");
}

// The exception comes from the condition, tested during a pass, and not from a statement in the
// body. It still ends the routine, so done is not set.
Routine ThrowingCondition(bool *done)
{
	co_await engine::WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
	*done = true;
}

TEST_F(RoutineFixture, AnExceptionIsLoggedAndEndsOnlyItsRoutine)
{
	// This setting and the console switch outlast the test, so both are set again at the end.
	const bool aborts = engine::SetAssertAborts(false);
	engine::Log::SetConsoleEnabled(false);
	engine::LogCapture log;
	bool localGone = false, done = false, otherGone = false;
	int resumes = 0;
	const RoutineId thrower = runner.Start("thrower", ThrowAfterAFrame(&localGone));
	runner.Start(ThrowingCondition(&done));
	runner.Start(Hold(&otherGone, &resumes));
	// The holding routine was started last and is resumed in both frames, which shows that a
	// throwing routine does not cut the pass short for those after it.
	Frames(2);
	EXPECT_TRUE(localGone);
	EXPECT_FALSE(done);
	EXPECT_FALSE(runner.IsRunning(thrower));
	EXPECT_EQ(runner.Count(), 1);
	EXPECT_EQ(resumes, 2);
	EXPECT_TRUE(log.Contains("routine thrower ended by an exception: boom"));
	EXPECT_TRUE(log.Contains("bad condition"));
	runner.StopAll();
	engine::Log::SetConsoleEnabled(true);
	engine::SetAssertAborts(aborts);
}

Routine StartAnother(RoutineRunner *runner, int *resumes, bool *localGone)
{
	co_await engine::NextFrame();
	runner->Start(Hold(localGone, resumes));
}

TEST_F(RoutineFixture, ARoutineStartedDuringAPassFirstResumesOnTheNext)
{
	int resumes = 0;
	bool gone = false;
	runner.Start(StartAnother(&runner, &resumes, &gone));
	Frames(1);
	// The starter ended right after its call, so the one counted is the new routine, still at its
	// first wait.
	EXPECT_EQ(runner.Count(), 1);
	EXPECT_EQ(resumes, 0);
	Frames(1);
	EXPECT_EQ(resumes, 1);
	runner.StopAll();
}

// 1000 s is 50,000 frames, far more than the test plays, so the counter stays 0.
Routine WaitLong(int *resumes)
{
	co_await engine::WaitSeconds(1000.f);
	++*resumes;
}

// The wait is shorter than a frame, so it ends at the first one.
Routine WaitShort(int *ends)
{
	co_await engine::WaitSeconds(0.01f);
	++*ends;
}

// A wander or a spawn wave starts a routine in the middle of play: the frames of ended
// routines are taken again by the next ones, so starting them no longer allocates.
TEST_F(RoutineFixture, RoutinesStartedAfterOthersEndedAllocateNothing)
{
	int ends = 0;
	const auto wave = [&] {
		for(int i = 0; i < 50; ++i)
			runner.Start(WaitShort(&ends));
		Frames(2);
	};
	// The first wave makes the frames and lists that later waves take again; without it they would
	// count as allocations.
	wave();
	ASSERT_EQ(runner.Count(), 0);
	const int64_t before = test::AllocationCount();
	for(int i = 0; i < 5; ++i)
		wave();
	EXPECT_EQ(test::AllocationCount(), before);
	// 50 routines in each of six waves, the unmeasured one included.
	EXPECT_EQ(ends, 300);
}

TEST_F(RoutineFixture, ResumingTenThousandWaitingRoutinesAllocatesNothing)
{
	int resumes = 0;
	bool never = false;
	for(int i = 0; i < 10'000; ++i)
	{
		// Half the routines wait on time and half on a condition tested every frame, so both kinds
		// of waiting are measured. The flag also serves as the done pointer, which is not written
		// because the condition stays false.
		if(i % 2)
			runner.Start(WaitLong(&resumes));
		else
			runner.Start(WaitForFlag(true, [&never] { return never; }, &never));
	}
	Frames(1);
	const int64_t before = test::AllocationCount();
	Frames(10);
	EXPECT_EQ(test::AllocationCount(), before);
	EXPECT_EQ(runner.Count(), 10'000);
	EXPECT_EQ(resumes, 0);
	// The conditions refer to a local of this test, so the routines must not outlive it.
	runner.StopAll();
}

} // namespace
