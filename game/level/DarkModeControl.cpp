/*
 * Switches the level's darkness on and off by delayed animator triggers and attaches the mask to a
 * character. The isInDark flag makes repeated calls harmless.
 */
#include "game/level/DarkModeControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

namespace game {

void DarkModeControl::OnCreate()
{
	if(!animator)
		animator = Owner().GetComponent<engine::Animator>();
}

// NaN would pass through clamp, so non-finite values become 0 first; 1.7 becomes 1.
void DarkModeControl::SetDarkness(float value) { darkness = std::clamp(std::isfinite(value) ? value : 0.f, 0.f, 1.f); }

void DarkModeControl::SetDarkTheme(float delay)
{
	if(isInDark)
		return;
	if(engine::GameObject *mask = content.Get())
		mask->SetActive(true);
	// Set at once rather than after the delay, so a second call in between does nothing.
	isInDark = true;
	Invoke("DarkTrigger", std::max(delay, 0.f), [this] {
		if(animator)
			animator->SetTrigger("dark");
	});
}

void DarkModeControl::CloseDark(float delay)
{
	engine::GameObject *mask = content.Get();
	// Closing needs an active mask as well as the flag.
	if(!mask || !mask->ActiveSelf() || !isInDark)
		return;
	isInDark = false;
	Invoke("DarkTrigger", std::max(delay, 0.f), [this] {
		if(animator)
			animator->SetTrigger("close dark");
	});
}

void DarkModeControl::FollowCharacter(engine::Transform &t)
{
	if(engine::GameObject *mask = content.Get())
		mask->GetTransform().AttachAtOrigin(t);
}

void DarkModeControl::FollowCharacter(engine::GameObject &target) { FollowCharacter(target.GetTransform()); }

} // namespace game
