#include "engine/scene/Component.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "support/HeadlessScene.h"
#include "support/SteadyArena.h"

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

TEST(SteadyFrame, AFrameWithPhysicsRenderAndCameraAllocatesNothing)
{
	test::HeadlessScene scene;
	const test::SteadyArena arena(scene.Engine(), 100);
	scene.RunSeconds(5.0);  // warm-up: contact sets, draw lists and scratch buffers at their steady sizes
	const int64_t hooksBefore = arena.ContactHooks();
	const int64_t wakesBefore = arena.RoutineWakes();
	const int64_t before = test::AllocationCount();
	scene.RunFrames(50);
	EXPECT_EQ(test::AllocationCount() - before, 0);
	// The frames did the work whose buffers are under test.
	EXPECT_GT(arena.Physics().TouchingPairCount(), 0u);
	EXPECT_GT(arena.ContactHooks(), hooksBefore);
	EXPECT_GT(arena.RoutineWakes(), wakesBefore);
	EXPECT_GT(arena.Render().LastFrame().Items().size(), 0u);
	EXPECT_EQ(scene.ErrorCount(), 0);
}

} // namespace
