/*
 * Moves an effect object to the last point of a line and hides it when there is no such point to
 * sit on. The late update repeats this each frame, so the effect follows a line whose points are
 * rewritten elsewhere.
 */
#include "game/items/LightningRendererController.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void LightningRendererController::OnCreate()
{
	// A renderer assigned before creation is kept; otherwise the one on the same object is used.
	if(!lineRender)
		lineRender = Owner().GetComponent<engine::LineRenderer>();
}

void LightningRendererController::Active()
{
	Owner().SetActive(true);
	UpdateCollider();
}

void LightningRendererController::Deactive()
{
	if(endLightningBeamObject)
		endLightningBeamObject->SetActive(false);
	Owner().SetActive(false);
}

engine::Transform *LightningRendererController::EndLightningBeamObjectTrans() const
{
	return endLightningBeamObject ? &endLightningBeamObject->GetTransform() : nullptr;
}

void LightningRendererController::OnLateUpdate(const engine::FrameTime &) { UpdateCollider(); }

void LightningRendererController::UpdateCollider()
{
	if(!endLightningBeamObject)
		return;
	const bool shown = lineRender && lineRender->Owner().ActiveInHierarchy() && lineRender->PositionCount() >= 2;
	if(!shown)
	{
		endLightningBeamObject->SetActive(false);
		return;
	}
	const engine::Vec2 tip = lineRender->GetPosition(lineRender->PositionCount() - 1);
	// Points of a local-space line are relative to its object and must be transformed before they
	// serve as a world position.
	const engine::Vec2 world = lineRender->UseWorldSpace() ? tip : lineRender->Owner().GetTransform().TransformPoint(tip);
	endLightningBeamObject->GetTransform().SetPosition(engine::Vec3{world.x, world.y, 0.f});
	endLightningBeamObject->SetActive(true);
}

} // namespace game
