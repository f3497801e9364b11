/*
 * Follows one skeleton through a full render scene, first in view and then moved out of it,
 * checking the drawn frame and the visibility callbacks together.
 */
#include "engine/anim/SkeletonView.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonRenderer.h"
#include "support/AnimTestSkeleton.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

namespace {

class VisibilityProbe : public engine::Component {
public:
	int seen = 0;
	int lost = 0;

protected:
	void OnBecameVisible() override { ++seen; }
	void OnBecameInvisible() override { ++lost; }
};

TEST(SkeletonView, AWorldSkeletonIsDrawnCulledAndToldWhenItIsSeen)
{
	test::RenderScene scene;
	scene.engine.AddSystem<engine::AnimationSystem>();
	engine::GameObject &zombie = scene.Create("zombie");
	auto &probe = zombie.AddComponent<VisibilityProbe>();
	zombie.AddComponent<engine::SkeletonRenderer>(test::AnimTestSkeleton());
	// The test adds just the renderer, so the view must have come with it.
	ASSERT_NE(zombie.GetComponent<engine::SkeletonView>(), nullptr);
	scene.Step();
	EXPECT_EQ(probe.seen, 1);
	EXPECT_FALSE(scene.render.LastFrame().Items().empty());

	// At x 100 the skeleton is out of view; the next step must both report the loss and leave the
	// frame empty.
	zombie.GetTransform().SetPosition(engine::Vec2{100.f, 0.f});
	scene.Step();
	EXPECT_EQ(probe.lost, 1);
	EXPECT_TRUE(scene.render.LastFrame().Items().empty());
}

} // namespace
