#include "game/framework/HudScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

float HudScaler::ScaleFor(engine::Vec2 canvasSize)
{
	if(!(canvasSize.x > 0.f) || !(canvasSize.y > 0.f) || !std::isfinite(canvasSize.x) || !std::isfinite(canvasSize.y))
		return 1.f;
	// Height drives the size; a screen narrower than the design caps it so rows still fit.
	return std::min(canvasSize.y / kDesignHeight * 1.25f, canvasSize.x / kDesignWidth);
}

engine::RectTransform &HudScaler::Add(engine::RectTransform &rect, engine::Vec2 anchor, engine::Vec2 offset,
	engine::Vec2 size)
{
	rect.Place(anchor, offset, size);
	pieces.push_back({&rect, offset});
	rect.SetAnchoredPosition(offset * scale);
	rect.SetLocalScale({scale, scale});
	return rect;
}

const engine::Canvas *HudScaler::TopCanvas() const
{
	// The outermost canvas above this face, found without asking the UI for a layout:
	// asking for the laid-out root each frame would lay out every canvas of the scene.
	const engine::Canvas *top = nullptr;
	for(const engine::Transform *t = &Owner().GetTransform(); t; t = t->Parent())
		if(const engine::RectTransform *rect = t->Owner().GetComponent<engine::RectTransform>())
			if(const engine::Canvas *canvas = rect->FindWidget<engine::Canvas>())
				top = canvas;
	return top;
}

void HudScaler::Apply()
{
	const engine::Canvas *canvas = TopCanvas();
	const engine::Vec2 size = canvas ? canvas->CanvasSize() : engine::Vec2{kDesignWidth, kDesignHeight};
	lastCanvas = size;
	scale = ScaleFor(size);
	for(const Piece &piece : pieces)
	{
		piece.rect->SetAnchoredPosition(piece.offset * scale);
		piece.rect->SetLocalScale({scale, scale});
	}
}

void HudScaler::OnLateUpdate(const engine::FrameTime &)
{
	const engine::Canvas *canvas = TopCanvas();
	if(canvas && canvas->CanvasSize() != lastCanvas)
		Apply();
}

} // namespace game
