#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "support/HeadlessScene.h"

#include "../routine/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

// A busy object: per-frame hooks, a looping routine and a looping tween, like a
// zombie bobbing while it waits for its next attack.
class Busy : public engine::Component {
public:
	float total = 0.f;

	engine::Routine Loop()
	{
		for(;;)
		{
			co_await engine::WaitSeconds(0.3f);
			total += 1.f;
		}
	}

protected:
	void OnStart() override { StartRoutine(Loop()); }
	void OnUpdate(const engine::FrameTime &t) override { total += t.delta; }
	void OnFixedUpdate(float step) override { total += step; }
};

TEST(SteadyFrame, AFrameOfRoutinesTweensAndHooksAllocatesNothing)
{
	test::HeadlessScene scene;
	for(int i = 0; i < 200; ++i)
	{
		auto &object = scene.Create("busy");
		object.AddComponent<Busy>();
		engine::TweenOptions loop;
		loop.loops = -1;
		loop.loopType = engine::LoopType::Yoyo;
		engine::Tweens::MoveLocal(object, {1.f, 2.f}, 0.7f, loop);
	}
	scene.RunSeconds(5.0);  // warm-up: buffers reach their steady sizes
	const int64_t before = test::AllocationCount();
	scene.RunFrames(50);
	EXPECT_EQ(test::AllocationCount() - before, 0);
}

} // namespace
