/*
 * Covers the level camera and the darkness mask that depends on it. The camera is given its bounds
 * and level info through SetCameraMinimapZoom, then a target to follow, and its view is read after
 * a few frames. For dark levels the same level info decides whether OnPlayGame turns the mask on,
 * so it has to be set before play starts.
 */
#include "tests/game/level/HudTestWorld.h"

#include "game/level/CameraController.h"
#include "game/level/DarkModeControl.h"
#include "game/level/HudTemplates.h"

#include "engine/camera/Camera2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraController, FollowsInsideTheLevelBoundsAndAnswersItsView)
{
	test::HudTestWorld world;
	game::CameraController &camera = world.Create("Camera").AddComponent<game::CameraController>();
	engine::GameObject &squad = world.Create("Squad");
	// The bounds read left, right, bottom, top, as the boundary checks below show with 20 on the
	// right and 30 at the top.
	camera.SetCameraMinimapZoom(game::LevelInfo{}, game::CameraBounds{-20.f, 20.f, -30.f, 30.f});
	camera.SetFollowPlayer(squad);
	// Far past the right bound of 20, so the view must stop with its right edge exactly there
	// instead of centring on the squad.
	squad.GetTransform().SetPosition(engine::Vec2{100.f, 0.f});
	world.Step(2);
	EXPECT_FLOAT_EQ(camera.CurrentMaxPosX(), 20.f);
	EXPECT_FLOAT_EQ(camera.CurrentHeightCam(), 2.f * camera.CurrentOrthoSizeCam());
	// The ratio comes from the default 1080 by 1920 screen: a view 16 units high is 9 wide.
	EXPECT_NEAR(camera.CurrentWidthCam(), camera.CurrentHeightCam() * 9.f / 16.f, 1e-4f);
	EXPECT_FLOAT_EQ(camera.CurrentMaxPosY() - camera.CurrentMinPosY(), camera.CurrentHeightCam());
	EXPECT_FLOAT_EQ(camera.RightBoundarie(), 20.f);
	EXPECT_FLOAT_EQ(camera.TopBoundarie(), 30.f);
	// Well inside the bounds, where no clamping applies and the camera centre must match the
	// squad.
	squad.GetTransform().SetPosition(engine::Vec2{3.f, -4.f});
	world.Step(2);
	EXPECT_NEAR(camera.CurrentCamPos().x, 3.f, 1e-4f);
	EXPECT_NEAR(camera.CurrentCamPos().y, -4.f, 1e-4f);
}

TEST(CameraController, SizeChangesAtFiveUnitsPerSecondAndANewRequestReplacesTheOld)
{
	test::HudTestWorld world;
	game::CameraController &camera = world.Create("Camera").AddComponent<game::CameraController>();
	const float start = camera.CurrentOrthoSizeCam();
	camera.ChangeSizeCameraSmooth(start + 5.f);
	world.RunSeconds(0.5f);
	// 0.5 s at 5 units per second is 2.5 units. The tolerance of 0.11 allows for one 20 ms frame,
	// which moves the size by 0.1.
	EXPECT_NEAR(camera.CurrentOrthoSizeCam(), start + 2.5f, 0.11f);
	camera.ChangeSizeCameraSmooth(start);
	world.RunSeconds(0.2f);
	// The new request starts from the present size: 2.5 less 0.2 s at 5 units per second is 1.5.
	// If the old one were still running, the two would pull against each other.
	EXPECT_NEAR(camera.CurrentOrthoSizeCam(), start + 1.5f, 0.11f);
	world.RunSeconds(1.f);
	EXPECT_FLOAT_EQ(camera.CurrentOrthoSizeCam(), start);
}

TEST(CameraController, ShakeMovesOnlyTheDrawnViewForAWhile)
{
	test::HudTestWorld world;
	game::CameraController &camera = world.Create("Camera").AddComponent<game::CameraController>();
	const engine::Vec2 before = camera.CurrentCamPos();
	camera.ShakeCamera();
	world.Step(3);
	EXPECT_TRUE(camera.mainCamera->IsShaking());
	// The shake stays out of the reported position, so code that asks where the camera is does not
	// see it jitter.
	EXPECT_EQ(camera.CurrentCamPos(), before);
	world.RunSeconds(1.f);
	EXPECT_FALSE(camera.mainCamera->IsShaking());
}

TEST(DarkModeControl, DarkLevelTurnsDarkOnceAndTheMaskFollowsTheSquad)
{
	test::HudTestWorld world;
	game::DarkModeControl &dark = game::HudTemplates::CreateDarkMask(world.Engine().GetScene());
	game::CameraController &camera = world.Create("Camera").AddComponent<game::CameraController>();
	engine::GameObject &squad = world.Create("Squad");
	squad.GetTransform().SetPosition(engine::Vec2{4.f, 2.f});
	dark.FollowCharacter(squad);
	ASSERT_NE(dark.content.Get(), nullptr);
	// The mask hangs under the squad object, so it moves with it and needs no update of its own.
	EXPECT_EQ(dark.content.Get()->Parent(), &squad);
	EXPECT_EQ(dark.content.Get()->GetTransform().Position().XY(), (engine::Vec2{4.f, 2.f}));

	game::LevelInfo info;
	info.levelType = game::LevelType::Dark;
	camera.SetCameraMinimapZoom(info, {});
	camera.OnPlayGame();
	// A repeated start must leave the mask dark and not toggle or restart it.
	camera.OnPlayGame();
	EXPECT_TRUE(dark.isInDark);
	EXPECT_TRUE(dark.content.Get()->ActiveSelf());
	// The animation state lags behind isInDark: it is not yet "dark" at 0.2 s but is by 0.3 s.
	world.RunSeconds(0.2f);
	EXPECT_NE(dark.animator->CurrentState(), "dark");
	world.RunSeconds(0.1f);
	EXPECT_EQ(dark.animator->CurrentState(), "dark");

	// Even with a delay of 0 the flag drops at once, while the animator gets two frames to follow.
	dark.CloseDark(0.f);
	EXPECT_FALSE(dark.isInDark);
	world.Step(2);
	EXPECT_EQ(dark.animator->CurrentState(), "close dark");
	dark.CloseDark(0.f);
	EXPECT_FALSE(dark.isInDark);
}

TEST(DarkModeControl, NormalLevelStaysLit)
{
	test::HudTestWorld world;
	game::DarkModeControl &dark = game::HudTemplates::CreateDarkMask(world.Engine().GetScene());
	game::CameraController &camera = world.Create("Camera").AddComponent<game::CameraController>();
	camera.SetCameraMinimapZoom(game::LevelInfo{}, {});
	camera.OnPlayGame();
	EXPECT_FALSE(dark.isInDark);
}

} // namespace
