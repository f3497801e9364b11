#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

// Keeps a popup's panel readable on any screen: the panel is laid out for a tall phone
// canvas and scaled down, never up, so that it fits the canvas it sits on (a wide
// desktop window gets a smaller but whole panel). On the popup root.
class PopupFit : public engine::Component {
public:
	engine::RectTransform *panel = nullptr;
	engine::Vec2 designSize{1000.f, 1500.f};
	float margin = 0.94f;

	// The scale for a canvas of that size.
	float ScaleFor(engine::Vec2 canvasSize) const;

protected:
	void OnEnable() override;
	void OnLateUpdate(const engine::FrameTime &) override;

private:
	void Fit();
};

} // namespace game
