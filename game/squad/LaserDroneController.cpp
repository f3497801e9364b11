/*
 * Moves a beam's end around an ellipse whose radius grows and shrinks. PrepareBeam sets up the
 * line and leaves it hidden, Active resets the sweep and draws its first position, and OnUpdate
 * then advances it through Sweep until Deactive or a disable clears isRotate.
 */
#include "game/squad/LaserDroneController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/items/LightningRendererController.h"

#include <cmath>

namespace game {

void LaserDroneController::OnCreate()
{
	if(detectLayer.IsEmpty())
		detectLayer = engine::LayerMask::Of({"Wall"});
	PrepareBeam();
}

void LaserDroneController::PrepareBeam()
{
	// Runs more than once, from OnCreate and from the spawning drone, so a line already held or
	// found as a child is reused.
	if(!laserBeam.lineRenderer)
	{
		engine::GameObject *line = Owner().FindChild("LaserBeamLine");
		engine::Templates &templates = GetEngine().GetTemplates();
		if(!line && templates.HasTemplate(lineRendererPrefab))
		{
			engine::SpawnArgs args;
			args.parent = &Owner();
			line = templates.Instantiate(lineRendererPrefab, args);
			if(line)
				line->SetName("LaserBeamLine");
		}
		if(line)
		{
			laserBeam.lineRenderer = line->GetComponent<engine::LineRenderer>();
			laserBeam.lightningRendererControl = line->GetComponent<LightningRendererController>();
			if(laserBeam.lightningRendererControl && !laserEndTrans)
				laserEndTrans = laserBeam.lightningRendererControl->endLightningBeamObject;
		}
	}
	laserBeam.SetActive(false);
	isRotate = false;
}

void LaserDroneController::SetDame(int32_t value, bool crit)
{
	dame = value;
	isCrit = crit;
}

void LaserDroneController::Active(float startAngle)
{
	angle = startAngle;
	curentRotationRadius = 0.f;
	directionRotationRadius = 1;
	isRotate = true;
	laserBeam.SetActive(true);
	// A step of zero time places the line at once, without advancing the angle or radius.
	Sweep(0.f);
}

void LaserDroneController::Deactive()
{
	isRotate = false;
	laserBeam.SetActive(false);
	if(laserEndTrans)
		laserEndTrans->SetActive(false);
}

void LaserDroneController::OnDisable() { isRotate = false; }

void LaserDroneController::OnUpdate(const engine::FrameTime &time)
{
	if(isRotate && rotationCenter)
		Sweep(time.delta);
}

void LaserDroneController::Sweep(float dt)
{
	if(!rotationCenter)
		return;
	const engine::Vec2 centre = rotationCenter->Position().XY();
	startPosLaserBeam = Owner().GetTransform().Position().XY();
	posX = centre.x + std::cos(angle) * curentRotationRadius;
	// At radius 8 the end's height runs from the centre's own level (8 * 0.5 - 4 = 0) down to 8
	// units below it.
	posY = centre.y + std::sin(angle) * curentRotationRadius * kEllipseSquash - kEllipseDrop;
	endPosLaserBeam = {posX, posY};
	if(const engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>())
		if(const auto hit = physics->Linecast(startPosLaserBeam, endPosLaserBeam, detectLayer, false))
			if(hit->point.y < startPosLaserBeam.y - 1.f)
				endPosLaserBeam = hit->point;
	angle += angularSpeed * dt;
	curentRotationRadius += speedChangeRotationRadius * static_cast<float>(directionRotationRadius) * dt;
	// The direction is set, not flipped, so a radius still beyond a limit on the next frame keeps
	// heading back. With the defaults it grows from 0 to 8 in about 4 s, then swings between 8 and
	// 3.
	if(curentRotationRadius <= minRotationRadius)
		directionRotationRadius = 1;
	else if(curentRotationRadius >= rotationRadius)
		directionRotationRadius = -1;
	laserBeam.Draw(startPosLaserBeam, endPosLaserBeam, dt);
}

} // namespace game
