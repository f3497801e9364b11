/*
 * Checks tween sequences on a runner fed with hand-picked time steps. The parts write to plain
 * floats and log their names when they end, so a test can compare both the values and the order of
 * completions. A sequence counts as one entry in the runner, whatever the number of its parts.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TweenId;
using engine::TweenOptions;
using engine::TweenSpec;

// Three values, each tweened 0 -> 1, that write what they do into one log.
struct SequenceFixture : ::testing::Test {
	// The lambdas hold a raw pointer and this, so value must outlive the tween.
	TweenSpec Move(float *value, float duration, std::string name)
	{
		TweenOptions options;
		options.onComplete = [this, name] { log.push_back(name); };
		return TweenSpec::Float([value] { return *value; }, [value](float v) { *value = v; }, 1.f, duration,
			std::move(options));
	}

	engine::TweenRunner runner;
	std::vector<std::string> log;
	float a = 0.f, b = 0.f, c = 0.f;
};

TEST_F(SequenceFixture, PlaysInOrderAndKeepsTimeAcrossOneLongFrame)
{
	const TweenId last = runner.Add(3, Move(&c, 0.1f, "c"));
	engine::Sequence sequence = runner.MakeSequence(3);
	// On the timeline a runs from 0 to 0.1 s, b starts with it and ends at 0.2, the callback fires
	// there, the interval lasts to 0.3 and c runs to 0.4.
	sequence.Append(Move(&a, 0.1f, "a"))
		.Join(Move(&b, 0.2f, "b"))
		.AppendCallback([this] { log.push_back("callback"); })
		.AppendInterval(0.1f)
		.Append(last)
		.OnComplete([this] { log.push_back("done"); });
	EXPECT_FALSE(runner.IsActive(last)) << "a tween in a sequence does not run on its own";
	EXPECT_EQ(runner.Count(), 1);

	runner.Update(0.05f, 0.05f);
	EXPECT_NEAR(a, 0.5f, 1e-5f);
	EXPECT_NEAR(b, 0.25f, 1e-5f);
	EXPECT_EQ(c, 0.f);
	runner.Update(0.30f, 0.30f);  // to 0.35: a and b end, the callback, the interval, half of c
	EXPECT_EQ(a, 1.f);
	EXPECT_EQ(b, 1.f);
	EXPECT_NEAR(c, 0.5f, 1e-5f);
	EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "callback"}));
	runner.Update(0.05f, 0.05f);
	EXPECT_EQ(c, 1.f);
	EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "callback", "c", "done"}));
	EXPECT_FALSE(runner.IsActive(sequence.Id()));
}

TEST_F(SequenceFixture, LoopsReplayEveryPartFromItsStartAndCompleteOnce)
{
	runner.MakeSequence(3)
		.Append(Move(&a, 0.1f, "a"))
		.AppendCallback([this] { log.push_back("callback"); })
		.SetLoops(3)
		.OnComplete([this] { log.push_back("done"); });
	// 0.25 s over loops of 0.1 s is two whole loops and half of the third, so the first two log
	// both their entries within this one update.
	runner.Update(0.25f, 0.25f);
	EXPECT_NEAR(a, 0.5f, 1e-5f) << "half way through the third loop";
	EXPECT_EQ(log, (std::vector<std::string>{"a", "callback", "a", "callback"}));
	runner.Update(0.05f, 0.05f);
	EXPECT_EQ(log.size(), 7u);
	EXPECT_EQ(log.back(), "done");
	EXPECT_EQ(runner.Count(), 0);
}

TEST_F(SequenceFixture, KilledWithItsOwnerAndCompletedAsAWhole)
{
	runner.MakeSequence(5).Append(Move(&a, 1.f, "a")).Append(Move(&b, 1.f, "b"));
	engine::Sequence other = runner.MakeSequence(6);
	other.Append(Move(&c, 1.f, "c")).AppendInterval(1.f).OnComplete([this] { log.push_back("done"); });
	runner.Update(0.5f, 0.5f);
	runner.KillTarget(5);
	// With true, all that is still to come happens at once: c jumps to 1 and both callbacks run,
	// with no wait for the interval.
	runner.Kill(other.Id(), true);
	runner.Update(1.f, 1.f);
	EXPECT_NEAR(a, 0.5f, 1e-5f);
	EXPECT_EQ(b, 0.f);
	EXPECT_EQ(c, 1.f);
	EXPECT_EQ(log, (std::vector<std::string>{"c", "done"}));
	other.Append(Move(&b, 1.f, "late"));  // the sequence is gone: nothing happens
	runner.Update(1.f, 1.f);
	EXPECT_EQ(b, 0.f);
	EXPECT_EQ(runner.Count(), 0);
}

} // namespace
