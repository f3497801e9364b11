/*
 * Shows and draws one beam; IsActive records the last requested state, and the scroll position is
 * kept in the line renderer from one Draw to the next.
 */
#include "game/squad/LaserBeam.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/LightningRendererController.h"

namespace game {

void LaserBeam::SetActive(bool active)
{
	IsActive = active;
	if(lightningRendererControl)
	{
		if(active)
			lightningRendererControl->Active();
		else
			lightningRendererControl->Deactive();
	}
	else if(lineRenderer)
		lineRenderer->Owner().SetActive(active);
}

void LaserBeam::Draw(engine::Vec2 start, engine::Vec2 end, float dt)
{
	if(!lineRenderer)
		return;
	lineRenderer->SetPositionCount(2);
	lineRenderer->SetPosition(0, start);
	lineRenderer->SetPosition(1, end);
	// A beam 9 units long at scale 3 repeats the texture three times, so a changing length does
	// not stretch it.
	lineRenderer->SetTextureScale(engine::Vec2::Distance(start, end) / textureLengthScale);
	lineRenderer->SetTextureOffset(lineRenderer->TextureOffset() - dt * textureScrollSpeed);
}

} // namespace game
