#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}

namespace game {

// Keeps an end-of-beam effect on the tip of a drawn line: every frame, while the line is
// shown with at least two points, the tip object sits on its last point; otherwise the
// tip is hidden. Lives on the line's object (lightning bolts, laser beams).
class LightningRendererController : public engine::Component {
public:
	engine::LineRenderer *lineRender = nullptr;
	engine::GameObject *endLightningBeamObject = nullptr;

	// Shows or hides the line's object, and with it the tip.
	void Active();
	void Deactive();
	engine::Transform *EndLightningBeamObjectTrans() const;
	// Places or hides the tip by the line's current state.
	void UpdateCollider();

protected:
	void OnCreate() override;
	void OnLateUpdate(const engine::FrameTime &time) override;
};

} // namespace game
