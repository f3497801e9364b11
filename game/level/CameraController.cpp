/*
 * Drives the level's engine camera. Commands for following, size, shake and bounds go through
 * Camera(), which finds or adds the component on demand, while the queries read mainCamera
 * directly and answer zero until it exists. SetCameraMinimapZoom stores the level's record and
 * bounds, which OnPlayGame and the boundary getters read later, so it has to run before them. The
 * visible edges are worked out from the camera's size, its aspect and the centre of its view.
 */
#include "game/level/CameraController.h"

#include "game/level/DarkModeControl.h"
#include "game/level/LevelContext.h"

#include "engine/camera/Camera2D.h"
#include "engine/scene/GameObject.h"

namespace game {

void CameraController::OnCreate()
{
	LevelContext::Attach(GetScene());
	if(!mainCamera)
	{
		mainCamera = Owner().GetComponent<engine::Camera2D>();
		if(!mainCamera)
			mainCamera = &Owner().AddComponent<engine::Camera2D>();
	}
}

// A command that comes before this object's OnCreate runs the lookup here; a later OnCreate keeps
// the camera already found, because mainCamera is filled only when null.
engine::Camera2D &CameraController::Camera()
{
	if(!mainCamera)
		OnCreate();
	return *mainCamera;
}

void CameraController::SetFollowPlayer(engine::Transform &t) { SetFollowPlayer(t.Owner()); }

void CameraController::SetFollowPlayer(engine::GameObject &target)
{
	// One target replaces whatever was followed before.
	Camera().ClearFollowTarget();
	Camera().SetFollowTarget(target.GetHandle(), 1.f, 1.f);
}

void CameraController::ChangeSizeCameraSmooth(float size) { Camera().SetSizeSmooth(size, kSizeUnitsPerSecond); }

float CameraController::CurrentOrthoSizeCam() const { return mainCamera ? mainCamera->Size() : 0.f; }

void CameraController::ShakeCamera()
{
	const ShakePreset &preset = shakePresets[0];
	Camera().Shake(preset.amplitude, preset.duration, preset.frequency);
}

void CameraController::SetCameraMinimapZoom(const LevelInfo &info, const CameraBounds &levelBounds)
{
	currentLevelInfor = info;
	hasLevelInfor = true;
	bounds = levelBounds;
	engine::Camera2D::Bounds b;
	b.left = levelBounds.left;
	b.right = levelBounds.right;
	b.bottom = levelBounds.bottom;
	b.top = levelBounds.top;
	Camera().SetBounds(b);
}

void CameraController::SetCameraMinimapZoom(const LevelData &level)
{
	SetCameraMinimapZoom(level.levelInfo, level.cameraBounds);
}

void CameraController::SetCameraMinimapZoom(const LevelInfoComponent &levelInfo)
{
	SetCameraMinimapZoom(levelInfo.info, levelInfo.cameraBounds);
}

// Does nothing unless a level record was stored first, its type is dark and the darkness service
// exists.
void CameraController::OnPlayGame()
{
	if(hasLevelInfor && currentLevelInfor.levelType == LevelType::Dark && DarkModeControl::Exists())
		DarkModeControl::Instance().SetDarkTheme(0.25f);
}

// The size is half the view's height: size 5 with an aspect of 1.5 gives a height of 10 and a
// width of 15.
float CameraController::CurrentHeightCam() const { return 2.f * CurrentOrthoSizeCam(); }

float CameraController::CurrentWidthCam() const
{
	return mainCamera ? CurrentHeightCam() * mainCamera->Aspect() : 0.f;
}

engine::Vec2 CameraController::CurrentCamPos() const
{
	return mainCamera ? mainCamera->ViewRect().Centre() : engine::Vec2{};
}

// The edges lie half the view from its centre: a centre at x 3 with a width of 15 spans -4.5 to
// 10.5.
float CameraController::CurrentMinPosX() const { return CurrentCamPos().x - CurrentWidthCam() * 0.5f; }
float CameraController::CurrentMaxPosX() const { return CurrentCamPos().x + CurrentWidthCam() * 0.5f; }
float CameraController::CurrentMinPosY() const { return CurrentCamPos().y - CurrentHeightCam() * 0.5f; }
float CameraController::CurrentMaxPosY() const { return CurrentCamPos().y + CurrentHeightCam() * 0.5f; }

float CameraController::TopBoundarie() const { return bounds.top; }
float CameraController::BottomBoundarie() const { return bounds.bottom; }
float CameraController::LeftBoundarie() const { return bounds.left; }
float CameraController::RightBoundarie() const { return bounds.right; }

} // namespace game
