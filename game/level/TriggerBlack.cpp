/*
 * Fades a sprite's alpha towards a target that the trigger callbacks set: 0 at the fast rate on
 * entry, 1 at the slow rate on exit. Only objects tagged Player count.
 */
#include "game/level/TriggerBlack.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

void TriggerBlack::OnTriggerEnter(const engine::Contact &contact)
{
	if(!contact.otherObject || !contact.otherObject->CompareTag("Player"))
		return;
	targetAlpha = 0.f;
	rate = kFadeOutPerSecond;
	for(const auto &action : onEnter)
		if(action)
			action();
}

void TriggerBlack::OnTriggerExit(const engine::Contact &contact)
{
	if(!contact.otherObject || !contact.otherObject->CompareTag("Player"))
		return;
	targetAlpha = 1.f;
	rate = kFadeInPerSecond;
	for(const auto &action : onExit)
		if(action)
			action();
}

void TriggerBlack::OnUpdate(const engine::FrameTime &time)
{
	// An exact comparison works because the clamp below lands on the target itself; a full return
	// at 0.5 per second takes two seconds.
	if(alpha == targetAlpha)
		return;
	// A linear fade in game time, so the cover holds still while the game is paused.
	const float step = rate * time.delta;
	alpha = alpha < targetAlpha ? std::min(targetAlpha, alpha + step) : std::max(targetAlpha, alpha - step);
	Apply();
}

void TriggerBlack::Apply()
{
	if(sprite)
		sprite->SetColour(sprite->GetColour().WithAlpha(alpha));
}

} // namespace game
