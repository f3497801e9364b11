/*
 * Drives skeleton components through a headless scene and checks what they draw, how their clocks
 * run and when their pose is worked out. The animation system advances the tracks as frames run,
 * 0.02 s at a time, while AppendTo turns the current pose into draw items on request. The tests
 * therefore set up a track, run a number of frames and compare track times, callbacks or vertices
 * with values worked out by hand.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/DrawList.h"
#include "support/AnimTestSkeleton.h"
#include "support/HeadlessScene.h"

#include <gtest/gtest.h>

namespace {

using engine::SkeletonGraphic;
using engine::SkeletonRenderer;

class SkeletonRendererTest : public ::testing::Test {
protected:
	// The system is added before a test creates its first skeleton, so the components find it in
	// place.
	SkeletonRendererTest() { scene.Engine().AddSystem<engine::AnimationSystem>(); }

	SkeletonRenderer &MakeRenderer(const char *name = "skeleton")
	{
		return scene.Create(name).AddComponent<SkeletonRenderer>(test::AnimTestSkeleton());
	}

	test::HeadlessScene scene;
};

TEST_F(SkeletonRendererTest, InstanceExistsAsSoonAsTheComponentDoes)
{
	SkeletonRenderer &renderer = MakeRenderer();
	EXPECT_TRUE(renderer.InstanceExists());
	EXPECT_TRUE(renderer.State().HasAnimation("loop2"));
	EXPECT_FALSE(scene.Create("empty").AddComponent<SkeletonRenderer>().InstanceExists());
}

TEST_F(SkeletonRendererTest, AppendsItsShapesAsWorldTrianglesUnderItsTransform)
{
	SkeletonRenderer &renderer = MakeRenderer();
	renderer.Owner().GetTransform().SetPosition(engine::Vec2{10.f, 5.f});
	renderer.SetSortingLayer(3);
	renderer.SetOrder(7);
	engine::DrawList list;
	renderer.AppendTo(list);
	ASSERT_EQ(list.Items().size(), 1u);
	const engine::DrawItem &item = list.Items()[0];
	EXPECT_EQ(item.space, engine::DrawSpace::World);
	EXPECT_EQ(item.key.sortingLayer, 3);
	EXPECT_EQ(item.key.order, 7);
	EXPECT_EQ(item.key.sequence, renderer.Owner().CreationSequence());
	EXPECT_EQ(item.indexCount, 6u) << "only the body shows in the setup pose";
	// The body is one unit wide and centred on the object, so its left edge lies at 10 - 0.5.
	EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, 9.5f);

	renderer.State().SetAlpha(0.f);
	list.Clear();
	// Full transparency must leave out the item altogether, not add one with invisible vertices.
	renderer.AppendTo(list);
	EXPECT_TRUE(list.Items().empty());
}

TEST_F(SkeletonRendererTest, FacingLeftMirrorsTheWorldBounds)
{
	SkeletonRenderer &renderer = MakeRenderer();
	const engine::Rect right = renderer.WorldBounds();
	renderer.Owner().GetTransform().SetLocalScale({-1.f, 1.f});
	const engine::Rect left = renderer.WorldBounds();
	// The object sits at x 0, so mirroring negates both edges and swaps their roles; min must
	// still be the smaller one. The arm's origin moves from x 1 to -1 in the same way.
	EXPECT_FLOAT_EQ(left.min.x, -right.max.x);
	EXPECT_FLOAT_EQ(left.max.x, -right.min.x);
	const std::optional<engine::Affine2D> arm = renderer.BoneToWorld("arm");
	ASSERT_TRUE(arm);
	EXPECT_FLOAT_EQ(arm->Apply({}).x, -1.f);
}

// World skeletons stop with game time; screen ones go on with real time. A disabled
// (off-screen) renderer keeps animating and only stops drawing.
TEST_F(SkeletonRendererTest, AnimatesOnItsClockAlsoWhenDisabled)
{
	SkeletonRenderer &world = MakeRenderer();
	SkeletonGraphic &screen = scene.Create("portrait").AddComponent<SkeletonGraphic>(test::AnimTestSkeleton());
	int shots = 0;
	// SetAnimation returns the new track entry, so the callback is in place before the first frame
	// advances it.
	world.State().SetAnimation(0, "loop2", true).onEvent = [&](std::string_view) { ++shots; };
	screen.State().SetAnimation(0, "loop2", true);
	world.SetEnabled(false);
	scene.RunFrames(15);
	EXPECT_NEAR(world.State().GetCurrent(0)->trackTime, 0.3f, 1e-4f);
	EXPECT_EQ(shots, 1);
	engine::DrawList list;
	world.AppendTo(list);
	EXPECT_TRUE(list.Items().empty());

	scene.Engine().Time().SetTimeScale(0.f);
	scene.RunFrames(10);
	EXPECT_NEAR(world.State().GetCurrent(0)->trackTime, 0.3f, 1e-4f);
	// 15 frames gave both tracks 0.3 s. The 10 frames at time scale 0 add 0.2 s of real time to
	// the screen skeleton and nothing to the world one.
	EXPECT_NEAR(screen.State().GetCurrent(0)->trackTime, 0.5f, 1e-4f);
}

TEST_F(SkeletonRendererTest, DisablingTheObjectClosesOpenWindows)
{
	SkeletonRenderer &renderer = MakeRenderer();
	std::vector<bool> edges;
	renderer.State().SetAnimation(0, "swing", true).onWindow = [&](std::string_view, bool open) { edges.push_back(open); };
	scene.RunFrames(15);
	ASSERT_EQ(edges, (std::vector<bool>{true}));
	renderer.Owner().SetActive(false);
	// The closing edge must arrive during SetActive itself, as no frame runs in between. Code that
	// opened a hit window thus gets its end even when the object is switched off mid-swing.
	EXPECT_EQ(edges, (std::vector<bool>{true, false}));
	scene.RunFrames(5);
	EXPECT_NEAR(renderer.State().GetCurrent(0)->trackTime, 0.3f, 1e-4f) << "inactive objects do not animate";
}

// The pose is worked out when it is read: what is read is the tracks at that moment,
// and an explicit reset after the frame's advance holds until the next advance.
TEST_F(SkeletonRendererTest, ThePoseIsTheTracksWhenReadAndAResetHoldsUntilTheNextFrame)
{
	SkeletonRenderer &renderer = MakeRenderer();
	// Reads through Pose() on each call, because a value kept from an earlier read would miss
	// later track changes.
	const auto armAngle = [&] { return renderer.Pose().FindBone("arm")->rotation; };
	const float setup = armAngle();
	renderer.State().SetAnimation(0, "once", false);
	scene.RunFrames(5);   // 0.1 s of a 0.5 s turn of 90 degrees
	EXPECT_NEAR(armAngle() - setup, 18.f, 1e-3f);
	scene.RunFrames(5);
	// A separate pose filled by an explicit Apply is the yardstick for the one worked out on
	// reading.
	engine::SkeletonPose eager;
	renderer.State().Apply(eager);
	EXPECT_NEAR(armAngle(), eager.FindBone("arm")->rotation, 1e-5f);
	EXPECT_NEAR(armAngle() - setup, 36.f, 1e-3f);

	renderer.State().SetToSetupPose();
	EXPECT_FLOAT_EQ(armAngle(), setup);
	scene.RunFrames(1);
	// The reset changed the pose but not the track time, which goes on from 0.2 s to 0.22 s: 0.22
	// / 0.5 * 90 = 39.6 degrees.
	EXPECT_NEAR(armAngle() - setup, 39.6f, 1e-3f);
	// Resetting only the slots keeps the bones where the tracks have them now.
	scene.RunFrames(1);
	// The bones have not been read since the last advance. The slot reset must not discard that
	// advance: 0.24 s gives 43.2 degrees.
	renderer.State().SetSlotsToSetupPose();
	EXPECT_NEAR(armAngle() - setup, 43.2f, 1e-3f);
}

TEST_F(SkeletonRendererTest, GraphicFitsItsRectangleInScreenSpace)
{
	SkeletonGraphic &graphic = scene.Create("portrait").AddComponent<SkeletonGraphic>(test::AnimTestSkeleton());
	graphic.SetRect({{100.f, 100.f}, {300.f, 200.f}});
	engine::DrawList list;
	graphic.AppendTo(list, engine::Affine2D{});
	ASSERT_EQ(list.Items().size(), 1u);
	EXPECT_EQ(list.Items()[0].space, engine::DrawSpace::Screen);
	// The setup bounds (the body with the flash beside it, 2 x 1) fill the rectangle,
	// centred; the body is their left half.
	engine::Rect drawn{list.Vertices()[0].position, list.Vertices()[0].position};
	// Starting from the first vertex rather than an empty rectangle keeps the origin out of the
	// union.
	for(const engine::DrawVertex &v : list.Vertices())
		drawn = engine::UnionRect(drawn, {v.position, v.position});
	// 200 / 2 and 100 / 1 both give 100 pixels per unit, so the one-unit body covers x 100 to 200
	// and the full height.
	EXPECT_NEAR(drawn.min.x, 100.f, 1e-3f);
	EXPECT_NEAR(drawn.max.x, 200.f, 1e-3f);
	EXPECT_NEAR(drawn.min.y, 100.f, 1e-3f);
	EXPECT_NEAR(drawn.max.y, 200.f, 1e-3f);
}

TEST_F(SkeletonRendererTest, DestroyedSkeletonsLeaveTheSystem)
{
	SkeletonRenderer &renderer = MakeRenderer();
	auto *system = scene.Engine().FindSystem<engine::AnimationSystem>();
	ASSERT_EQ(system->SkeletonCount(), 1u);
	// The owner is destroyed from inside its own track's callback, while frames are being run.
	// Afterwards the test looks at the system alone, since the renderer reference is no longer
	// valid.
	renderer.State().SetAnimation(0, "loop2", true).onComplete = [&] { renderer.Owner().Destroy(); };
	scene.RunFrames(60);
	EXPECT_EQ(system->SkeletonCount(), 0u);
}

} // namespace
