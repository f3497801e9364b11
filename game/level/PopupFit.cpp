/*
 * Shrinks a popup's panel to suit its root canvas, refitting on enable and on each late update so
 * that a resized window is followed.
 */
#include "game/level/PopupFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

float PopupFit::ScaleFor(engine::Vec2 canvasSize) const
{
	if(designSize.x <= 0.f || designSize.y <= 0.f || canvasSize.x <= 0.f || canvasSize.y <= 0.f)
		return 1.f;
	// For a 900x1100 design on a 1920x1080 canvas with margin 0.94, height decides: 1080 * 0.94 /
	// 1100 is about 0.92.
	return std::min({1.f, canvasSize.x * margin / designSize.x, canvasSize.y * margin / designSize.y});
}

void PopupFit::OnEnable() { Fit(); }

void PopupFit::OnLateUpdate(const engine::FrameTime &) { Fit(); }

void PopupFit::Fit()
{
	const engine::RectTransform *root = Owner().GetComponent<engine::RectTransform>();
	if(!panel || !root)
		return;
	const float scale = ScaleFor(root->Size());
	if(panel->LocalScale().x != scale)
		panel->SetLocalScale({scale, scale});
}

} // namespace game
