/*
 * Checks that pause, continue and slow-motion requests reach the engine clock, either as events on
 * the shared dispatcher or as direct calls on the component. Each test owns an engine, and the
 * fixture steps one frame before the body runs because the component subscribes only at its start.
 */
#include "game/data/TimeManager.h"

#include "game/framework/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using game::EventDispatcher;
using game::EventID;

constexpr engine::Micros kFrame = 20'000;

class Time : public ::testing::Test {
protected:
	void SetUp() override
	{
		object = &engine.GetScene().CreateObject("Time");
		time = &object->AddComponent<game::TimeManager>();
		engine.StepFrame(kFrame);   // start: registers for pause and continue
	}
	void TearDown() override { engine::Services::ResetAll(); }

	engine::Engine engine;
	engine::GameObject *object = nullptr;
	game::TimeManager *time = nullptr;
};

TEST_F(Time, PauseAndContinueSetTheTimeScaleAndTheLastOneWins)
{
	EventDispatcher &bus = EventDispatcher::I();
	bus.PostEvent(nullptr, EventID::PauseGame);
	EXPECT_EQ(engine.Time().TimeScale(), 0.f);
	engine.StepFrame(kFrame);
	const engine::Micros frozen = engine.Time().GameMicros();
	engine.StepFrame(kFrame);
	// Game time stands still at scale 0, so a second full frame of 20'000 microseconds must add
	// nothing.
	EXPECT_EQ(engine.Time().GameMicros(), frozen);

	// Two popups pause, one resumes: the game runs (there is no pause count).
	bus.PostEvent(nullptr, EventID::PauseGame);
	bus.PostEvent(nullptr, EventID::ContinueGame);
	EXPECT_EQ(engine.Time().TimeScale(), 1.f);
	EXPECT_FALSE(time->isPause);
}

TEST_F(Time, SlowMotionSlowsTheStepAndNormalKeepsIt)
{
	time->Slomotion();
	EXPECT_EQ(engine.Time().TimeScale(), 0.5f);
	EXPECT_EQ(engine.Time().FixedStepMicros(), 10'000);
	time->DoNormal();
	EXPECT_EQ(engine.Time().TimeScale(), 1.f);
	// DoNormal restores the scale alone; the fixed step stays at the 10'000 microseconds that slow
	// motion set.
	EXPECT_EQ(engine.Time().FixedStepMicros(), 10'000);
}

TEST_F(Time, SlowMotionToZeroKeepsTheStepAndFramesStillReturn)
{
	engine::LogCapture log;
	time->Slomotion(0.f);
	EXPECT_EQ(engine.Time().TimeScale(), 0.f);
	// Scale 0 would shrink the fixed step to nothing. The clock refuses that, logs it and keeps
	// its default step, so the frame below can still finish.
	EXPECT_EQ(engine.Time().FixedStepMicros(), engine::FrameClock::kDefaultFixedStep);
	EXPECT_TRUE(log.Contains("fixed step refused"));
	const int64_t frame = engine.FrameCount();
	engine.StepFrame(kFrame);
	EXPECT_EQ(engine.FrameCount(), frame + 1);
}

TEST_F(Time, DestroyedItNoLongerHearsTheEvents)
{
	object->Destroy();
	engine.StepFrame(kFrame);
	EXPECT_FALSE(EventDispatcher::I().HasListeners(EventID::PauseGame));
	EXPECT_FALSE(EventDispatcher::I().HasListeners(EventID::ContinueGame));
	// With no listener left, the pause event must leave the scale at 1.
	EventDispatcher::I().PostEvent(nullptr, EventID::PauseGame);
	EXPECT_EQ(engine.Time().TimeScale(), 1.f);
}

} // namespace
