/*
 * Drives a camera in a headless scene and reads back its view, size and point conversions. Tests
 * change the camera or its target, call Step to advance the scene in ticks of 0.02 s, then
 * compare. The expected numbers rest on the size being half the height of the view, with the width
 * following from the aspect. The view used for logic and the view that is drawn are read
 * separately, because shaking moves just the second.
 */
#include "engine/camera/Camera2D.h"

#include "support/RenderScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Camera2D;
using engine::Vec2;

// At the headless 9:16 aspect a size-5 camera is 5.625 wide and 10 high.
constexpr float kHalfWidth = 5.f * 9.f / 16.f;

// Bounds are listed as left, right, bottom, top.
struct BoundsCase {
	const char *name;
	Vec2 position;
	Camera2D::Bounds bounds;
	Vec2 expectedCentre;
};

// GoogleTest finds this by argument lookup and prints the row's name; otherwise it would print the
// raw bytes of the struct.
void PrintTo(const BoundsCase &c, std::ostream *os) { *os << c.name; }

class CameraBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(CameraBounds, KeepTheViewInsideOrCentreWhenTooSmall)
{
	const BoundsCase &c = GetParam();
	test::RenderScene scene;
	scene.camera.Owner().GetTransform().SetPosition(c.position);
	scene.camera.SetBounds(c.bounds);
	// The bounds already apply to the view before any step; the step then moves the camera's own
	// transform to the same place.
	EXPECT_EQ(scene.camera.ViewRect().Centre(), c.expectedCentre) << "before the camera moves";
	scene.Step();
	EXPECT_EQ(scene.camera.ViewRect().Centre(), c.expectedCentre);
	EXPECT_EQ(scene.camera.Owner().GetTransform().Position().XY(), c.expectedCentre);
}

// The half extents are 2.8125 by 5. PastRight stops at 10 - 2.8125 = 7.1875, and PastBottomLeft at
// -7.1875 and -20 + 5 = -15. Each axis is handled by itself: NarrowerThanView has 4 units for a
// view 5.625 wide, so x goes to the middle, 1, while y stays. Bounds that are all zero mean no
// limit.
INSTANTIATE_TEST_SUITE_P(Cases, CameraBounds,
	::testing::Values(BoundsCase{"Inside", {1.f, 2.f}, {-10.f, 10.f, -20.f, 20.f}, {1.f, 2.f}},
		BoundsCase{"PastRight", {9.f, 0.f}, {-10.f, 10.f, -20.f, 20.f}, {10.f - kHalfWidth, 0.f}},
		BoundsCase{"PastBottomLeft", {-30.f, -19.f}, {-10.f, 10.f, -20.f, 20.f}, {-10.f + kHalfWidth, -15.f}},
		BoundsCase{"NarrowerThanView", {3.f, 1.f}, {-1.f, 3.f, -20.f, 20.f}, {1.f, 1.f}},
		BoundsCase{"ShorterThanView", {0.f, 7.f}, {-10.f, 10.f, 4.f, 8.f}, {0.f, 6.f}},
		BoundsCase{"AllZeroIsNone", {100.f, -100.f}, {}, {100.f, -100.f}}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(Camera2D, SmoothSizeMovesLinearlyAtItsRateAndANewRequestCancelsIt)
{
	test::RenderScene scene(nullptr, 9.5f);
	Camera2D &camera = scene.camera;
	camera.SetSizeSmooth(10.5f, 5.f);
	scene.Step(5);   // 0.1 s at 5 units/s
	EXPECT_NEAR(camera.Size(), 10.f, 1e-4f);
	EXPECT_TRUE(camera.IsChangingSize());
	// Five more steps of 0.1 would reach the target; the sixth shows that the size stops there
	// exactly and does not overshoot.
	scene.Step(6);
	EXPECT_FLOAT_EQ(camera.Size(), 10.5f);
	EXPECT_FALSE(camera.IsChangingSize());
	EXPECT_FLOAT_EQ(camera.ViewRect().Height(), 21.f);

	camera.SetSizeSmooth(12.5f, 5.f);
	scene.Step(5);
	EXPECT_NEAR(camera.Size(), 11.f, 1e-4f);
	// Asking for the size already requested does nothing, even mid-way at another rate.
	camera.SetSizeSmooth(12.5f, 100.f);
	// At the rate of 100 the size would have reached 12.5 within these steps, so 11.5 proves that
	// the old rate still holds.
	scene.Step(5);
	EXPECT_NEAR(camera.Size(), 11.5f, 1e-4f);
	// A different request starts from the animated size, not the requested one.
	camera.SetSizeSmooth(11.f, 5.f);
	EXPECT_FLOAT_EQ(camera.RequestedSize(), 11.f);
	// Four steps down from 11.5 give 11.1. Starting from the requested 12.5 would give 12.1.
	scene.Step(4);
	EXPECT_NEAR(camera.Size(), 11.1f, 1e-4f);
	scene.Step(2);
	EXPECT_FLOAT_EQ(camera.Size(), 11.f);
	EXPECT_FALSE(camera.IsChangingSize());

	camera.SetSizeSmooth(20.f, 5.f);
	scene.Step();
	// Setting the size directly ends the animation; otherwise the next five steps would carry it
	// on towards 20.
	camera.SetSize(6.f);
	scene.Step(5);
	EXPECT_FLOAT_EQ(camera.Size(), 6.f);
	// A negative size is ignored and the old one stays.
	camera.SetSize(-1.f);
	EXPECT_FLOAT_EQ(camera.Size(), 6.f);
}

TEST(Camera2D, ShakeMovesOnlyTheDrawnViewAndEnds)
{
	test::RenderScene scene;
	scene.camera.Owner().GetTransform().SetPosition(Vec2{2.f, 3.f});
	scene.Step();
	const engine::Rect before = scene.camera.ViewRect();
	const Vec2 screenPoint = scene.camera.WorldToScreen({1.f, 1.f});
	const Vec2 screen = scene.camera.ScreenSize();

	// The offset is at most 0.5 units and the shake lasts 0.4 s, which is 20 steps.
	scene.camera.Shake(0.5f, 0.4f, 20.f);
	bool moved = false;
	// Nineteen steps are 0.38 s, so the shake is still running throughout the loop; the step after
	// it ends the shake.
	for(int i = 0; i < 19; ++i)
	{
		scene.Step();
		EXPECT_EQ(scene.camera.ViewRect().Centre(), before.Centre());
		EXPECT_EQ(scene.camera.WorldToScreen({1.f, 1.f}), screenPoint);
		const Vec2 offset = scene.camera.RenderViewRect(screen).Centre() - before.Centre();
		EXPECT_LE(offset.Length(), 0.5f + 1e-5f);
		// The offset may be close to zero at some step, so movement has to be seen only once.
		moved = moved || offset.Length() > 1e-3f;
	}
	EXPECT_TRUE(moved);
	scene.Step();
	EXPECT_FALSE(scene.camera.IsShaking());
	EXPECT_EQ(scene.camera.RenderViewRect(screen).Centre(), before.Centre());
}

TEST(Camera2D, ScreenAndWorldPointsRoundTrip)
{
	test::RenderScene scene(nullptr, 9.5f);
	scene.camera.Owner().GetTransform().SetPosition(Vec2{-4.f, 12.5f});
	const Camera2D &camera = scene.camera;
	const engine::Rect view = camera.ViewRect();
	// The screen's origin is the top left corner, which is the smallest x and the largest y of the
	// view.
	EXPECT_EQ(camera.WorldToScreen({view.min.x, view.max.y}), Vec2(0.f, 0.f));
	EXPECT_EQ(camera.WorldToScreen(view.Centre()), Vec2(540.f, 960.f));
	// The view spans about -9.34 to 1.34 in x, so the point (3, 4) is outside it: the conversions
	// must not clamp to the screen.
	for(const Vec2 world : {Vec2{0.f, 0.f}, Vec2{-7.3f, 20.1f}, Vec2{3.f, 4.f}})
	{
		const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world));
		EXPECT_NEAR(back.x, world.x, 1e-4f);
		EXPECT_NEAR(back.y, world.y, 1e-4f);
	}
	// Screen y grows downwards.
	EXPECT_GT(camera.WorldToScreen({-4.f, 10.f}).y, camera.WorldToScreen({-4.f, 12.f}).y);
}

TEST(Camera2D, FollowsWithItsInfluenceInsideTheBounds)
{
	test::RenderScene scene;
	engine::GameObject &target = scene.Create("squad centre", {0.f, 0.f});
	// The two factors are the influence on x and on y: a target at (2, 4) puts the camera at (2,
	// 2).
	scene.camera.SetFollowTarget(target.GetHandle(), 1.f, 0.5f);
	target.GetTransform().SetPosition(Vec2{2.f, 4.f});
	scene.Step();
	EXPECT_EQ(scene.camera.ViewRect().Centre(), Vec2(2.f, 2.f));

	// These bounds are 6 wide, just more than the view's 5.625, so x is clamped to 3 - 2.8125 =
	// 0.1875 and not centred.
	scene.camera.SetBounds({-3.f, 3.f, -50.f, 50.f});
	target.GetTransform().SetPosition(Vec2{8.f, 4.f});
	scene.Step();
	EXPECT_EQ(scene.camera.ViewRect().Centre(), Vec2(3.f - kHalfWidth, 2.f));

	// The camera holds a handle, so it can notice that the target is gone. It drops the target and
	// stays where it was.
	target.Destroy();
	scene.Step(2);
	EXPECT_FALSE(scene.camera.HasFollowTarget());
	EXPECT_EQ(scene.camera.ViewRect().Centre(), Vec2(3.f - kHalfWidth, 2.f));
}

TEST(Camera2D, TheMostRecentlyEnabledCameraIsMain)
{
	test::RenderScene scene;
	EXPECT_EQ(Camera2D::Main(scene.engine), &scene.camera);
	engine::GameObject &other = scene.Create("cutscene camera");
	Camera2D &second = other.AddComponent<Camera2D>(3.f);
	EXPECT_EQ(Camera2D::Main(scene.engine), &second);
	// Deactivating the owner takes its camera out of the choice, just as disabling the component
	// does below, and the earlier camera takes over again.
	other.SetActive(false);
	EXPECT_EQ(Camera2D::Main(scene.engine), &scene.camera);
	scene.camera.SetEnabled(false);
	// With no enabled camera left the result is null, so callers have to allow for it.
	EXPECT_EQ(Camera2D::Main(scene.engine), nullptr);
}

} // namespace
