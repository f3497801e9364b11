/*
 * Shows a prop's health as two stacked bars: the fill jumps to the new width and the trail shrinks
 * to it after a short delay. Each update cancels the pending hide and the running trail, then sets
 * up a new hide, either directly or when the trail arrives.
 */
#include "game/items/CanvasItemController.h"

#include "engine/core/MathUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace game {

namespace {

constexpr float kTrailDelay = 0.2f;
constexpr float kTrailSeconds = 0.1f;
constexpr float kHideAfter = 1.f;

} // namespace

void CanvasItemController::OnStart()
{
	// The size at start counts as full health, and later widths are fractions of it.
	if(fillHealthImage)
		sizeDeltaFillHealth = fillHealthImage->Size();
	Hide();
}

bool CanvasItemController::IsShown() const
{
	const engine::GameObject *bar = healthParentObj ? healthParentObj : canvas;
	return bar && bar->ActiveSelf();
}

void CanvasItemController::Hide()
{
	if(healthParentObj)
		healthParentObj->SetActive(false);
	else if(canvas)
		canvas->SetActive(false);
}

void CanvasItemController::UpdateDisplayHealth(float current, float max)
{
	CancelInvoke("Hide");
	if(canvas)
		canvas->SetActive(true);
	if(healthParentObj)
		healthParentObj->SetActive(true);
	if(fillHealthFakeImage)
		engine::Tweens::KillTarget(fillHealthFakeImage->Owner());
	const float full = sizeDeltaFillHealth.x;
	// With a bar 2 wide, 25 of 100 health gives 0.25 * 2 = 0.5.
	const float w = engine::Ratio01(current, max) * full;
	// Read before the fill is resized below; afterwards it would equal w and no drop would be
	// seen.
	const float fillNow = fillHealthImage ? fillHealthImage->Size().x : full;
	if(fillHealthFakeImage && fillNow > w)
	{
		isSubtract = true;
		engine::SpriteRenderer *trail = fillHealthFakeImage;
		const float height = sizeDeltaFillHealth.y;
		engine::TweenOptions shrink;
		shrink.ease = engine::Ease::InOutSine;
		shrink.delay = kTrailDelay;
		shrink.onComplete = [this] {
			isSubtract = false;
			Invoke("Hide", kHideAfter, [this] { Hide(); });
		};
		engine::Tweens::Float(
			trail->Owner(), [trail] { return trail->Size().x; },
			[trail, height](float x) { trail->SetSize({x, height}); }, w, kTrailSeconds, std::move(shrink));
	}
	else
	{
		if(fillHealthFakeImage)
			fillHealthFakeImage->SetSize({w, sizeDeltaFillHealth.y});
		// Without a trail there is no onComplete, so the hide timer starts here. After a drop it
		// starts about 0.3 s later, once delay and shrink are over.
		Invoke("Hide", kHideAfter, [this] { Hide(); });
	}
	if(fillHealthImage)
		fillHealthImage->SetSize({w, sizeDeltaFillHealth.y});
}

void CanvasItemController::SetSortingOrder(int value)
{
	// The fill sits one step above the trail, so only the part just lost shows behind it.
	if(fillHealthImage)
		fillHealthImage->SetOrderInLayer(value + 1);
	if(fillHealthFakeImage)
		fillHealthFakeImage->SetOrderInLayer(value);
}

} // namespace game
