#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts its ticks in a routine and reports when the routine's frame is destroyed.
class Ticker : public engine::Component {
public:
	int ticks = 0;
	bool frameGone = false;
	bool finished = false;

	engine::Routine Tick()
	{
		struct Guard {
			bool *flag;
			~Guard() { *flag = true; }
		} guard{&frameGone};
		for(int i = 0; i < 3; ++i)
		{
			co_await engine::WaitSeconds(1.f);
			++ticks;
		}
		finished = true;
	}
};

TEST(ComponentWork, RoutinesRunOnGameTimeAndStopWhenTheObjectIsReleased)
{
	test::HeadlessScene scene;
	auto &object = scene.Create("ticker");
	auto &ticker = object.AddComponent<Ticker>();
	ticker.StartRoutine("tick", ticker.Tick());
	scene.RunFrames(50);
	EXPECT_EQ(ticker.ticks, 1);
	object.SetActive(false);  // a pool release
	EXPECT_TRUE(ticker.frameGone);
	object.SetActive(true);
	scene.RunFrames(200);
	EXPECT_EQ(ticker.ticks, 1);
	EXPECT_FALSE(ticker.finished);
}

// Components whose work is done are skipped until they get more; a call handed to a
// sleeping component by another one's call runs at the next frame.
TEST(ComponentWork, IdleComponentsWakeWhenGivenWorkAgainAndLaterOnesRunInTheSameFrame)
{
	test::HeadlessScene scene;
	auto &first = scene.Create("first").AddComponent<Ticker>();
	auto &second = scene.Create("second").AddComponent<Ticker>();
	std::vector<std::string> calls;
	first.Invoke("a", 0.f, [&] { calls.push_back("first"); });
	second.Invoke("b", 0.f, [&] { calls.push_back("second"); });
	scene.RunFrames(3);
	ASSERT_EQ(calls, (std::vector<std::string>{"first", "second"}));

	// Both idle now; the first wakes and hands the second a call due at once.
	calls.clear();
	first.Invoke("c", 0.f, [&] {
		calls.push_back("first");
		second.Invoke("d", 0.f, [&] { calls.push_back("second"); });
	});
	scene.RunFrames(1);
	EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
	scene.RunFrames(1);
	EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
	// A routine started on a long-idle component runs.
	scene.RunFrames(20);
	second.StartRoutine(second.Tick());
	scene.RunFrames(60);
	EXPECT_EQ(second.ticks, 1);
}

// A runner is passed over until its earliest wait can end: work given later with a
// shorter wait, a real-time wait while game time stands still and a condition tested
// every frame all still run on time.
TEST(ComponentWork, WorkIsResumedWhenItsEarliestWaitCanEndWhateverCameFirst)
{
	test::HeadlessScene scene;
	auto &ticker = scene.Create("ticker").AddComponent<Ticker>();
	std::vector<std::string> calls;
	int frame = 0;
	const auto at = [&](const char *what) { calls.push_back(std::string(what) + "@" + std::to_string(frame)); };
	const auto run = [&](int frames) {
		for(int i = 0; i < frames; ++i, ++frame)
			scene.Step();
	};
	ticker.Invoke("long", 1.f, [&] { at("long"); });
	run(5);
	ticker.Invoke("short", 0.1f, [&] { at("short"); });
	run(50);
	EXPECT_EQ(calls, (std::vector<std::string>{"short@9", "long@49"}));

	calls.clear();
	bool open = false;
	ticker.StartRoutine([](bool &flag, std::function<void()> done) -> engine::Routine {
		co_await engine::WaitUntil([&flag] { return flag; });
		done();
	}(open, [&] { at("condition"); }));
	ticker.InvokeAfter(0.5f, [&] { at("scaled"); });
	ticker.InvokeAfter(0.1f, [&] { at("real"); }, engine::TimeKind::Real);
	ASSERT_TRUE(scene.Engine().Time().SetTimeScale(0.f));
	run(20);
	open = true;
	run(1);
	EXPECT_EQ(calls, (std::vector<std::string>{"real@59", "condition@75"}));
	ASSERT_TRUE(scene.Engine().Time().SetTimeScale(1.f));
	run(30);
	EXPECT_EQ(calls.back(), "scaled@100");
}

TEST(ComponentWork, StartingWorkOnAnInactiveObjectIsANoOp)
{
	test::HeadlessScene scene;
	auto &object = scene.Create("sleeper", nullptr, false);
	auto &ticker = object.AddComponent<Ticker>();
	EXPECT_EQ(ticker.StartRoutine(ticker.Tick()), engine::RoutineId::None);
	bool called = false;
	ticker.Invoke("later", 0.f, [&] { called = true; });
	object.SetActive(true);
	scene.RunFrames(5);
	EXPECT_FALSE(called);
	EXPECT_FALSE(ticker.frameGone);  // the routine never started, so no frame existed
}

TEST(ComponentWork, DelayedCallsAreCancelledOnDeactivationButStopAllRoutinesKeepsThem)
{
	test::HeadlessScene scene;
	auto &object = scene.Create("caller");
	auto &ticker = object.AddComponent<Ticker>();
	int calls = 0;
	ticker.Invoke("popup", 1.f, [&] { ++calls; });
	ticker.StartRoutine(ticker.Tick());
	ticker.StopAllRoutines();  // ends the routine, leaves the delayed popup
	scene.RunSeconds(1.0);
	scene.Step();
	EXPECT_EQ(calls, 1);
	ticker.Invoke("popup", 1.f, [&] { ++calls; });
	object.SetActive(false);
	object.SetActive(true);
	scene.RunSeconds(2.0);
	EXPECT_EQ(calls, 1);
}

TEST(ComponentWork, TweensBelongToTheirObjectAndDieWithItsDeactivation)
{
	test::HeadlessScene scene;
	auto &object = scene.Create("mover");
	bool completed = false;
	engine::TweenOptions options;
	options.onComplete = [&] { completed = true; };
	ASSERT_NE(engine::Tweens::Move(object, {10.f, 0.f}, 1.f, options), engine::TweenId::None);
	scene.RunFrames(25);
	EXPECT_NEAR(object.GetTransform().Position().x, 5.f, 0.01f);
	object.SetActive(false);
	object.SetActive(true);
	scene.RunFrames(50);
	EXPECT_FALSE(completed);
	EXPECT_NEAR(object.GetTransform().Position().x, 5.f, 0.01f);
	// Speed-based and real-time moves go on at time scale 0.
	options.realTime = true;
	options.speedBased = true;
	engine::Tweens::Move(object, {0.f, 0.f}, 10.f, options);
	scene.Engine().Time().SetTimeScale(0.f);
	scene.RunFrames(26);
	EXPECT_TRUE(completed);
	EXPECT_NEAR(object.GetTransform().Position().x, 0.f, 0.01f);
}

} // namespace
