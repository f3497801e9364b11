#include "engine/anim/AnimationState.h"

#include "engine/core/Log.h"
#include "support/AllocationCounter.h"
#include "support/AnimTestSkeleton.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AnimationState;
using engine::TrackEntry;

class AnimationStateTest : public ::testing::Test {
protected:
	AnimationStateTest() { engine::Log::SetConsoleEnabled(false); }
	~AnimationStateTest() override
	{
		engine::Log::SetConsoleEnabled(true);
		AnimationState::SetStrictNames(false);
	}

	// Records what an entry reports, in order.
	void Record(TrackEntry &entry, const std::string &tag = {})
	{
		entry.onEvent = [this, tag](std::string_view name) { log.push_back(tag + std::string(name)); };
		entry.onComplete = [this, tag] { log.push_back(tag + "complete"); };
		entry.onInterrupt = [this, tag] { log.push_back(tag + "interrupt"); };
		entry.onWindow = [this, tag](std::string_view name, bool opened) {
			log.push_back(tag + std::string(name) + (opened ? " open" : " closed"));
		};
	}
	int Count(const std::string &what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
	float ArmRotation() const { return state.Pose().Bones()[1].rotation; }

	AnimationState state{test::AnimTestSkeleton()};
	std::vector<std::string> log;
};

struct StepCase {
	const char *name;
	float step;
	int steps;
};

class EveryCrossingCounts : public AnimationStateTest, public ::testing::WithParamInterface<StepCase> {};

// Two events per loop, three loop ends crossed: the same six events and three
// completions, in time order, whatever the frame rate.
TEST_P(EveryCrossingCounts, SameEventsAndCompletionsAtAnyStepSize)
{
	const StepCase &c = GetParam();
	int stateEvents = 0;
	int stateCompletions = 0;
	state.AddEventListener([&](TrackEntry &, std::string_view) { ++stateEvents; });
	state.AddCompleteListener([&](TrackEntry &) { ++stateCompletions; });
	Record(state.SetAnimation(0, "loop2", true));
	for(int i = 0; i < c.steps; ++i)
		state.Update(c.step);
	const std::vector<std::string> expected{"a", "b", "complete", "a", "b", "complete", "a", "b", "complete"};
	EXPECT_EQ(log, expected);
	EXPECT_EQ(stateEvents, 6);
	EXPECT_EQ(stateCompletions, 3);
}

INSTANTIATE_TEST_SUITE_P(Steps, EveryCrossingCounts, ::testing::Values(
	StepCase{"OneBigStep", 3.1f, 1},
	StepCase{"TenthOfTheTotal", 0.31f, 10},
	StepCase{"TenthsOfASecond", 0.1f, 31},
	StepCase{"FiftyHertz", 0.02f, 155}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHoldsItsLastPose)
{
	TrackEntry &entry = state.SetAnimation(0, "once", false);
	Record(entry);
	state.Update(0.25f);
	state.Apply();
	EXPECT_NEAR(ArmRotation(), 45.f, 1e-3f);
	state.Update(0.5f);
	state.Update(2.f);
	state.Apply();
	EXPECT_NEAR(ArmRotation(), 90.f, 1e-3f);
	EXPECT_EQ(log, (std::vector<std::string>{"end", "complete"}));
	EXPECT_EQ(state.GetCurrent(0), &entry);
	EXPECT_FALSE(entry.Ended());
}

TEST_F(AnimationStateTest, AddOnEmptyTrackStartsAtOnce)
{
	TrackEntry &entry = state.AddAnimation(2, "loop2", true, 5.f);
	EXPECT_EQ(state.GetCurrent(2), &entry);
	state.Update(0.3f);
	EXPECT_NEAR(entry.trackTime, 0.3f, 1e-5f);
}

// Queued behind a loop: it starts at the end of the loop playing when it was added,
// plus the delay, and takes the time left over in the update that crosses that point
// (in its own time scale). The entry it follows ends without an interrupt.
TEST_F(AnimationStateTest, QueuedEntryStartsAtLoopEndPlusDelayWithLeftoverTime)
{
	TrackEntry &first = state.SetAnimation(0, "loop2", true);
	Record(first);
	state.Update(0.4f);
	TrackEntry &next = state.AddAnimation(0, "once", false, 0.2f);
	next.timeScale = 2.f;
	state.Update(0.7f);
	EXPECT_EQ(state.GetCurrent(0), &first);
	state.Update(0.3f);
	ASSERT_EQ(state.GetCurrent(0), &next);
	EXPECT_NEAR(next.trackTime, 2.f * 0.2f, 1e-5f);
	EXPECT_TRUE(first.Ended());
	EXPECT_EQ(Count("complete"), 1);
	EXPECT_EQ(Count("interrupt"), 0);
}

TEST_F(AnimationStateTest, SecondQueuedEntryFollowsTheFirstQueuedOnesFirstLoop)
{
	state.SetAnimation(0, "once", false);
	state.AddAnimation(0, "loop2", true);
	TrackEntry &third = state.AddAnimation(0, "once", false);
	state.Update(0.5f + 0.9f);
	EXPECT_NE(state.GetCurrent(0), &third);
	state.Update(0.2f);
	ASSERT_EQ(state.GetCurrent(0), &third);
	EXPECT_NEAR(third.trackTime, 0.1f, 1e-5f);
}

struct EndCase {
	const char *name;
	bool clear;
};

class EndingEarly : public AnimationStateTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingEarly, InterruptsClosesWindowsAndNeverCompletes)
{
	TrackEntry &swing = state.SetAnimation(0, "swing", false);
	Record(swing);
	TrackEntry &queued = state.AddAnimation(0, "loop2", true);
	Record(queued, "queued ");
	state.Update(0.3f);
	state.Apply();
	EXPECT_NE(state.Pose().Slots()[2].attachment, nullptr) << "the flash shows while the window is open";
	if(GetParam().clear)
		state.ClearTrack(0);
	else
		state.SetAnimation(0, "once", false);
	EXPECT_TRUE(swing.Ended());
	state.Update(2.f);
	EXPECT_EQ(log, (std::vector<std::string>{"hit open", "hit closed", "interrupt", "queued interrupt"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingEarly, ::testing::Values(EndCase{"Replaced", false}, EndCase{"Cleared", true}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, ClearTracksGoesBackToTheSetupPose)
{
	state.SetAnimation(0, "once", false);
	state.Update(0.5f);
	state.Apply();
	ASSERT_NEAR(ArmRotation(), 90.f, 1e-3f);
	state.ClearTracks();
	EXPECT_EQ(state.GetCurrent(0), nullptr);
	EXPECT_FLOAT_EQ(ArmRotation(), 0.f);
}

// A missing clip must still complete, or whatever waits for it (a drop, a landing,
// the end of an attack) never happens.
TEST_F(AnimationStateTest, MissingClipCompletesOnceAtNextUpdateAndIsLoggedOncePerData)
{
	engine::LogCapture capture;
	TrackEntry &playing = state.SetAnimation(0, "loop2", true);
	TrackEntry &missing = state.SetAnimation(0, "fly-missing", false);
	Record(missing);
	EXPECT_TRUE(missing.missing);
	EXPECT_EQ(state.GetCurrent(0), &playing) << "nothing changes";
	EXPECT_TRUE(log.empty());
	state.Update(0.f);
	state.Update(1.f);
	EXPECT_EQ(log, (std::vector<std::string>{"complete"}));

	Record(state.AddAnimation(1, "fly-missing", true));
	state.Update(0.1f);
	EXPECT_EQ(Count("complete"), 2);
	EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
	EXPECT_TRUE(capture.Contains("fly-missing"));
}

TEST_F(AnimationStateTest, StrictNamesMakeEveryMissingClipAnError)
{
	engine::LogCapture capture;
	AnimationState::SetStrictNames(true);
	state.SetAnimation(0, "strict-missing", false);
	state.SetAnimation(0, "strict-missing", false);
	EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

// Game code reacts to completions and shots by starting other clips on the same
// state; run under the address sanitizer this also proves no entry or callback is
// used after it was released.
TEST_F(AnimationStateTest, CallbacksMaySetAnimationsOnTheSameTrack)
{
	int shots = 0;
	int restarts = 0;
	std::function<void()> startOnce;
	startOnce = [&] {
		TrackEntry &once = state.SetAnimation(0, "once", false);
		once.onComplete = [&] {
			++restarts;
			TrackEntry &loop = state.SetAnimation(0, "loop2", true);
			loop.onEvent = [&](std::string_view name) {
				++shots;
				if(name == "b")
				{
					state.GetCurrent(0)->onEvent = nullptr;   // replaces the running callback
					state.ClearTrack(1);
					startOnce();
				}
			};
		};
	};
	startOnce();
	for(int i = 0; i < 40; ++i)
		state.Update(0.35f);
	// Each cycle: 0.5 s of "once", then "loop2" up to its "b" at 0.75 s.
	EXPECT_GE(restarts, 5);
	EXPECT_GE(shots, 2 * (restarts - 1));
	EXPECT_LE(shots, 2 * restarts);
	ASSERT_NE(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, EventCallbackReplacingItsEntryStopsThatEntrysAdvance)
{
	TrackEntry &loop = state.SetAnimation(0, "loop2", true);
	loop.onEvent = [&](std::string_view) {
		log.push_back("a");
		state.SetAnimation(0, "once", false).onEvent = [&](std::string_view name) { log.push_back(std::string(name)); };
	};
	state.Update(5.f);
	EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "the rest of the big step is not replayed";
	state.Update(0.6f);
	EXPECT_EQ(log, (std::vector<std::string>{"a", "end"}));
}

TEST_F(AnimationStateTest, EntryAndStateTimeScalesMultiply)
{
	TrackEntry &entry = state.SetAnimation(0, "loop2", true);
	Record(entry);
	state.Update(0.5f);
	entry.timeScale = 2.f;
	state.Update(0.5f);
	EXPECT_NEAR(entry.trackTime, 1.5f, 1e-5f);
	EXPECT_EQ(Count("complete"), 1);
	state.SetTimeScale(0.5f);
	state.Update(1.f);
	EXPECT_NEAR(entry.trackTime, 2.5f, 1e-5f);
	state.SetTimeScale(-1.f);
	EXPECT_FLOAT_EQ(state.TimeScale(), 0.5f);
	entry.timeScale = 0.f;
	state.Update(1.f);
	EXPECT_NEAR(entry.trackTime, 2.5f, 1e-5f);
}

// The run-with-gun arms start in step with the legs by copying track 0's time; from
// then on both fire their events in the same update.
TEST_F(AnimationStateTest, CopiedTrackTimePlaysInStep)
{
	TrackEntry &legs = state.SetAnimation(0, "loop2", true);
	Record(legs, "legs ");
	state.Update(0.3f);
	TrackEntry &arms = state.AddAnimation(1, "loop2", true);
	Record(arms, "arms ");
	arms.trackTime = legs.trackTime;
	state.Update(0.45f);
	EXPECT_FLOAT_EQ(arms.trackTime, legs.trackTime);
	state.Update(0.1f);
	EXPECT_EQ(log, (std::vector<std::string>{"legs a", "legs b", "arms b"}));
}

TEST_F(AnimationStateTest, CombinedSkinsOverrideEarlierOnesPerSlot)
{
	const auto bodyColour = [&] { return state.Pose().Slots()[0].attachment->colour; };
	const std::vector<std::string> blueThenHat{"Blue", "Hat"};
	state.SetSkinCombined(blueThenHat);
	EXPECT_EQ(state.SkinName(), "Blue");
	EXPECT_EQ(bodyColour(), engine::Colour::Rgb(0, 255, 0));
	EXPECT_NE(state.Pose().Slots()[1].attachment, nullptr) << "the hat comes from the second skin";
	const std::vector<std::string> hatThenBlue{"Hat", "Blue"};
	state.SetSkinCombined(hatThenBlue);
	EXPECT_EQ(bodyColour(), engine::Colour::Rgb(0, 0, 255));
	EXPECT_NE(state.Pose().Slots()[1].attachment, nullptr);
	state.SetSkin("Blue");
	EXPECT_EQ(state.Pose().Slots()[1].attachment, nullptr);
}

TEST_F(AnimationStateTest, MissingSkinFallsBackToDefaultAndIsLoggedOnce)
{
	engine::LogCapture capture;
	state.SetSkin("Blue");
	state.SetSkin("B99-missing");
	EXPECT_EQ(state.SkinName(), "Default");
	EXPECT_EQ(state.Pose().Slots()[0].attachment->colour, engine::Colour::Rgb(128, 128, 128));
	state.SetSkin("B99-missing");
	EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
	EXPECT_TRUE(capture.Contains("B99-missing"));
}

// A zombie's steady round of clips (an attack with a hit window and an end callback
// holding more than a pointer, then its walk queued after it) reuses the entries and
// lists it has: a new state plays its very first rounds without allocating, and the
// callbacks are never copied as they run.
TEST_F(AnimationStateTest, ClipsPlayedOnAFreshStateAllocateNothing)
{
	AnimationState fresh(test::AnimTestSkeleton());
	int ends = 0;
	const std::array<int, 8> payload{1, 2, 3, 4, 5, 6, 7, 8};   // too big for a function's own storage
	std::function<void()> onEnd = [&ends, payload] { ends += payload[0]; };
	const auto round = [&] {
		TrackEntry &swing = fresh.SetAnimation(0, "swing", false);
		swing.onComplete = onEnd;   // the copy into the entry may allocate; running it must not
		fresh.AddAnimation(0, "loop2", true);
		fresh.Update(0.3f);   // inside the hit window
		fresh.Update(0.8f);   // the swing ends, the walk takes over
	};
	// Copying onEnd in allocates by itself, so that copy is counted out of the measure.
	const int64_t perCopy = [&] {
		const int64_t before = test::AllocationCount();
		std::function<void()> copy = onEnd;
		return test::AllocationCount() - before;
	}();
	ASSERT_GT(perCopy, 0);
	const int64_t before = test::AllocationCount();
	for(int i = 0; i < 21; ++i)
		round();
	EXPECT_EQ(test::AllocationCount() - before, 21 * perCopy);
	EXPECT_EQ(ends, 21);
	EXPECT_EQ(fresh.GetCurrent(0)->animationName, "loop2");
}

// A running callback may replace or clear itself; the change stands after it returns.
TEST_F(AnimationStateTest, ACallbackThatReplacesOrClearsItselfKeepsTheChange)
{
	int first = 0, second = 0;
	TrackEntry &loop = state.SetAnimation(0, "loop2", true);
	loop.onComplete = [&] {
		++first;
		state.GetCurrent(0)->onComplete = [&] { ++second; };
	};
	loop.onEvent = [&](std::string_view) { state.GetCurrent(0)->onEvent = nullptr; log.push_back("event"); };
	for(int i = 0; i < 7; ++i)
		state.Update(0.5f);   // three loops and a half
	EXPECT_EQ(first, 1);
	EXPECT_EQ(second, 2);
	EXPECT_EQ(Count("event"), 1) << "cleared by itself at the first event";
}

struct CurveCase {
	const char *name;
	const char *clip;
	float time;
	float rotation;
};

class CurveSampling : public AnimationStateTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveSampling, PosesTheBoneAtTheKeyedValue)
{
	const CurveCase &c = GetParam();
	state.SetAnimation(0, c.clip, false);
	state.Update(c.time);
	state.Apply();
	EXPECT_NEAR(ArmRotation(), c.rotation, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveSampling, ::testing::Values(
	CurveCase{"LinearQuarter", "once", 0.125f, 22.5f},
	CurveCase{"SteppedHoldsUntilTheNextKey", "stepped", 0.49f, 0.f},
	CurveCase{"SteppedTakesTheNextKeyAtItsTime", "stepped", 0.5f, 90.f},
	CurveCase{"EasedIsSlowAtTheStart", "eased", 0.25f, 90.f * (0.5f - 0.5f * 0.70710678f)},
	CurveCase{"EasedPassesTheMiddleAtHalfTime", "eased", 0.5f, 45.f}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
