#pragma once

#include "game/level/LevelData.h"
#include "game/level/LevelInfoComponent.h"

#include "engine/core/Vec.h"
#include "engine/scene/Services.h"

namespace engine {
class Camera2D;
class GameObject;
class Transform;
} // namespace engine

namespace game {

// The gameplay camera: follows the squad's central point inside the level's numeric
// bounds, changes its size smoothly with the squad, shakes, and answers where the view
// is. A scene service on the gameplay scene's camera object, driving the engine camera
// there (mainCamera, added when missing).
class CameraController : public engine::SceneService<CameraController> {
public:
	static constexpr float kSizeUnitsPerSecond = 5.f;

	// The shake presets; ShakeCamera plays the first.
	struct ShakePreset {
		float amplitude = 0.3f;
		float duration = 0.3f;
		float frequency = 25.f;
	};

	engine::Camera2D *mainCamera = nullptr;
	ShakePreset shakePresets[1] = {{}};
	// The level's record and bounds (all zero: no bounds).
	LevelInfo currentLevelInfor;
	CameraBounds bounds;
	bool hasLevelInfor = false;

	// The camera follows t alone, with full influence on both axes.
	void SetFollowPlayer(engine::Transform &t);
	void SetFollowPlayer(engine::GameObject &target);
	// Cancels a running change and animates the size to size at 5 units per second.
	void ChangeSizeCameraSmooth(float size);
	float CurrentOrthoSizeCam() const;
	void ShakeCamera();
	// Keeps the level's record and takes its bounds.
	void SetCameraMinimapZoom(const LevelInfo &info, const CameraBounds &levelBounds);
	void SetCameraMinimapZoom(const LevelData &level);
	void SetCameraMinimapZoom(const LevelInfoComponent &levelInfo);
	// A dark level turns the darkness on a quarter second later.
	void OnPlayGame();

	float CurrentHeightCam() const;
	float CurrentWidthCam() const;
	engine::Vec2 CurrentCamPos() const;
	float CurrentMinPosX() const;
	float CurrentMaxPosX() const;
	float CurrentMinPosY() const;
	float CurrentMaxPosY() const;
	// The bounds' edges; 0 when there are none.
	float TopBoundarie() const;
	float BottomBoundarie() const;
	float LeftBoundarie() const;
	float RightBoundarie() const;

protected:
	void OnCreate() override;

private:
	engine::Camera2D &Camera();
};

} // namespace game
