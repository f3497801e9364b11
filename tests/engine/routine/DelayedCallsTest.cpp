#include "engine/routine/DelayedCalls.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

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
			clock.Advance(test::Frame20ms);
			calls.Update();
		}
	}
	std::function<void()> Record(std::string text)
	{
		return [this, text] { log.push_back(text); };
	}

	test::ManualClock clock;
	DelayedCalls calls{clock.Clock()};
	std::vector<std::string> log;
};

TEST_F(DelayedCallsFixture, ANamedCallReplacesThePendingOneOfThatName)
{
	calls.Invoke("DelayHide", 1.f, Record("first"));
	calls.Invoke("Other", 0.5f, Record("other"));
	calls.Invoke("DelayHide", 0.5f, Record("second"));
	EXPECT_EQ(calls.Count(), 2);
	Frames(24);
	EXPECT_TRUE(log.empty());
	EXPECT_TRUE(calls.IsInvoking("DelayHide"));
	Frames(1);
	EXPECT_EQ(log, (std::vector<std::string>{"other", "second"}));
	EXPECT_FALSE(calls.IsInvoking("DelayHide"));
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

} // namespace
