#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace engine {

class GameObject;

// An arrow at the screen edge that points to a world target off the screen (the next
// room, a lost teammate) and hides while the target is on screen. It asks the UiSystem's
// world-to-screen function, which the integrator sets from the main camera; without it
// the arrow stays hidden. Drawn as a triangle of its rectangle's size on a screen canvas.
class OffscreenPointer : public Widget {
public:
	void SetTarget(GameObject *target);
	void SetTargetPosition(std::optional<Vec2> world);
	// Distance from the screen edge, in canvas pixels.
	void SetMargin(float margin);

	bool IsShown() const { return shown; }
	// Where the arrow sits, in screen pixels, and where it points (degrees, 0 = right,
	// clockwise on screen).
	Vec2 ArrowPosition() const { return arrowScreen; }
	float ArrowAngle() const { return arrowAngle; }

protected:
	bool WantsUiUpdate() const override { return true; }
	void UiUpdate(const FrameTime &time) override;
	void Draw(UiDrawContext &ctx) override;
	void OnWidgetCreate() override;

private:
	Handle<GameObject> target;
	std::optional<Vec2> targetPosition;
	float margin = 80.f;
	bool shown = false;
	Vec2 arrowScreen;
	float arrowAngle = 0.f;
};

} // namespace engine
