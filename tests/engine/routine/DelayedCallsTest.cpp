/*
 * Checks a queue of delayed calls against a clock moved by hand: when calls run, how a name or id
 * replaces or cancels them, and whether repeated use allocates. The tests queue callbacks, play
 * frames and compare what ran, in most cases through the fixture's shared log. A frame is one
 * clock step followed by one Update, so a delay turns into a frame count: at 20 ms a step, 0.5 s
 * is 25 frames.
 */
#include "engine/routine/DelayedCalls.h"

#include "support/AllocationCounter.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::CallId;
using engine::DelayedCalls;
using engine::TimeKind;

struct DelayedCallsFixture : ::testing::Test {
	void Frames(int count)
	{
		for(int i = 0; i < count; ++i)
		{
			// The clock moves first, so Update sees the new time; the other way round, calls would
			// run a frame late.
			clock.Advance(test::Frame20ms);
			calls.Update();
		}
	}
	std::function<void()> Record(std::string text)
	{
		// The closure keeps its own copy of the text but writes through this, so it must not run
		// after the fixture is gone.
		return [this, text] { log.push_back(text); };
	}

	test::ManualClock clock;
	// Built from the clock, so it has to be declared after it.
	DelayedCalls calls{clock.Clock()};
	std::vector<std::string> log;
};

TEST_F(DelayedCallsFixture, ANamedCallReplacesThePendingOneOfThatName)
{
	calls.Invoke("DelayHide", 1.f, Record("first"));
	calls.Invoke("Other", 0.5f, Record("other"));
	// Takes the place of the 1 s call, so two remain. It falls due together with "other" but was
	// queued later, hence the order in the log.
	calls.Invoke("DelayHide", 0.5f, Record("second"));
	EXPECT_EQ(calls.Count(), 2);
	Frames(24);
	EXPECT_TRUE(log.empty());
	EXPECT_TRUE(calls.IsInvoking("DelayHide"));
	Frames(1);
	EXPECT_EQ(log, (std::vector<std::string>{"other", "second"}));
	EXPECT_FALSE(calls.IsInvoking("DelayHide"));
	// Goes on to 1.5 s, past the 1 s at which the replaced call would have run.
	Frames(50);
	EXPECT_EQ(log.size(), 2u);
}

TEST_F(DelayedCallsFixture, CancelledCallsNeverRun)
{
	calls.Invoke("a", 0.f, Record("a"));
	const CallId b = calls.InvokeAfter(0.f, Record("b"));
	calls.InvokeAfter(0.f, Record("c"));
	calls.CancelInvoke("a");
	calls.CancelInvoke(b);
	EXPECT_FALSE(calls.IsInvoking(b));
	EXPECT_EQ(calls.Count(), 1);
	calls.Update();  // same frame: a zero delay waits for the next frame
	EXPECT_TRUE(log.empty());
	Frames(1);
	EXPECT_EQ(log, (std::vector<std::string>{"c"}));

	calls.InvokeAfter(0.f, Record("d"));
	calls.Invoke("e", 1.f, Record("e"));
	calls.CancelAll();
	Frames(60);
	EXPECT_EQ(log.size(), 1u);
	EXPECT_EQ(calls.Count(), 0);
}

TEST_F(DelayedCallsFixture, RealCallsRunWhilePausedAndScaledOnesWait)
{
	clock.SetTimeScale(0.f);
	calls.InvokeAfter(1.f, Record("scaled"));
	calls.InvokeAfter(1.f, Record("real"), TimeKind::Real);
	Frames(49);
	EXPECT_TRUE(log.empty());
	Frames(1);
	EXPECT_EQ(log, (std::vector<std::string>{"real"}));
	Frames(500);
	EXPECT_EQ(log.size(), 1u);
	clock.SetTimeScale(1.f);
	Frames(50);
	EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(DelayedCallsFixture, ACallMayRescheduleItselfAndCancelOthers)
{
	int ticks = 0;
	// The function refers to itself and to ticks by reference, so both must outlive its last run.
	// It runs at frames 5, 10 and 15; the third run cancels "later" well before its 1 s.
	std::function<void()> tick = [&] {
		++ticks;
		if(ticks < 3)
			calls.Invoke("tick", 0.1f, tick);
		else
			calls.CancelInvoke("later");
	};
	calls.Invoke("tick", 0.1f, tick);
	calls.Invoke("later", 1.f, Record("later"));
	Frames(5);
	EXPECT_EQ(ticks, 1);
	EXPECT_TRUE(calls.IsInvoking("tick"));
	Frames(10);
	EXPECT_EQ(ticks, 3);
	EXPECT_FALSE(calls.IsInvoking("later"));
	Frames(50);
	EXPECT_EQ(ticks, 3);
	EXPECT_TRUE(log.empty());
}

// Names short enough to be held in the call and longer ones are told apart exactly (a
// name that is a prefix of another is another name), and short names of calls made
// again and again never allocate.
TEST_F(DelayedCallsFixture, NamesOfEveryLengthMatchOnlyThemselves)
{
	for(const std::string &name : {std::string("Hide"), std::string("DelayFollowPlayer"), std::string(40, 'n'),
			std::string(41, 'n'), std::string(90, 'n')})
	{
		SCOPED_TRACE(name.size());
		const std::string prefix = name.substr(0, name.size() - 1);
		calls.Invoke(name, 0.1f, Record("first"));
		calls.Invoke(prefix, 0.1f, Record("prefix"));
		calls.Invoke(name, 0.1f, Record(name));
		EXPECT_EQ(calls.Count(), 2);
		EXPECT_TRUE(calls.IsInvoking(name));
		calls.CancelInvoke(prefix);
		EXPECT_TRUE(calls.IsInvoking(name));
		EXPECT_FALSE(calls.IsInvoking(prefix));
		Frames(6);
		ASSERT_EQ(log.size(), 1u);
		EXPECT_EQ(log.front(), name);
		log.clear();
	}
	int ran = 0;
	const auto hit = [&] {
		calls.Invoke("HideHealth", 0.05f, [&ran] { ++ran; });
		calls.Invoke("DelayFollowPlayer", 0.05f, [&ran] { ++ran; });
		Frames(3);
	};
	// The first round is left out of the measurement, so storage made on first use does not count.
	hit();
	const int64_t before = test::AllocationCount();
	for(int i = 0; i < 10; ++i)
		hit();
	EXPECT_EQ(test::AllocationCount(), before);
	// Two calls in each of 11 rounds.
	EXPECT_EQ(ran, 22);
}

} // namespace
