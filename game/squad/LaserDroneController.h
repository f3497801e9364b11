#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/squad/LaserBeam.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// One of a drone's sweeping lasers (pool kind LaserBeamDrone, a child of its drone).
// While rotating, its beam runs from the laser drone to a point on an ellipse below the
// orbit centre whose radius breathes between minRotationRadius and rotationRadius; a wall
// lying well below the start cuts the beam short. The harm is done by the beam's tip
// object, which follows the line's end and carries its own damage trigger.
class LaserDroneController : public engine::Component {
public:
	// How far below the orbit centre the ellipse lies, and its vertical squash.
	static constexpr float kEllipseDrop = 4.f;
	static constexpr float kEllipseSquash = 0.5f;

	std::string lineRendererPrefab = "Templates/LaserBeamLine";
	engine::Transform *rotationCenter = nullptr;
	float rotationRadius = 8.f;
	float angularSpeed = 5.f;
	float angle = 0.f;
	float posX = 0.f;
	float posY = 0.f;
	float minRotationRadius = 3.f;
	float curentRotationRadius = 0.f;
	float speedChangeRotationRadius = 2.f;
	int32_t directionRotationRadius = 1;
	bool isRotate = false;
	engine::LayerMask detectLayer;
	engine::GameObject *laserEndTrans = nullptr;
	LaserBeam laserBeam;
	engine::Vec2 startPosLaserBeam;
	engine::Vec2 endPosLaserBeam;
	int32_t dame = 5;
	bool isCrit = false;

	void SetDame(int32_t value, bool crit);
	void SetRotationCenter(engine::Transform *centre) { rotationCenter = centre; }
	// Finds or makes the beam's line and tip, hidden.
	void PrepareBeam();
	// Shows the beam and starts the sweep from radius 0 at the given start angle (radians).
	void Active(float startAngle);
	void Deactive();
	// One frame of the sweep (the engine calls it each frame while rotating).
	void Sweep(float dt);

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnDisable() override;
};

} // namespace game
