#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
} // namespace engine

namespace game {

// Scrolls the arrow pattern of a line along it, so the way to the tutorial's target
// seems to flow toward it.
class TutorialLineEffect : public engine::Component {
public:
	float scrollSpeed = 1.5f;
	float savedOffset = 0.f;
	engine::LineRenderer *line = nullptr;

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;
};

} // namespace game
