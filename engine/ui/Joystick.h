#pragma once

#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

enum class JoystickMode : uint8_t { Fixed, Floating };

// The on-screen stick that steers the squad. Its rectangle is the touch zone: a fixed
// stick takes presses on its base disc at the zone's centre, a floating one anywhere in
// the zone, re-centring under the finger. The finger that pressed it keeps it until
// released, wherever it moves; with no finger, a shown stick follows the arrow keys and
// WASD. A HUD widget registered with the UiSystem while active.
class Joystick : public Widget {
public:
	JoystickMode Mode() const { return mode; }
	void SetMode(JoystickMode m) { mode = m; }
	// Base radius in canvas pixels: a finger this far from the centre is full tilt.
	float Radius() const { return radius; }
	void SetRadius(float r);
	float KnobRadius() const { return knobRadius; }
	void SetKnobRadius(float r);
	// Fraction of the radius (0..1) below which the direction reads zero.
	float DeadZone() const { return deadZone; }
	void SetDeadZone(float fraction);

	void Show();
	void Hide();
	bool IsShown() const { return shown; }
	bool IsHeld() const { return pointer >= 0; }
	// y-up (up on screen is +y), inside the unit disc, zero within the dead zone and
	// while hidden.
	Vec2 Direction() const;
	// Runs on each press (the tutorial closes a page with it).
	void SetOnPointerDown(std::function<void()> callback) { onPointerDown = std::move(callback); }

	// The base centre in the widget's local pixels (y-down).
	Vec2 Centre() const;
	// Where the centre is on the screen, in screen pixels.
	Vec2 CentreOnScreen() const;

protected:
	void Draw(UiDrawContext &ctx) override;
	bool IsRaycastTarget() const override { return shown; }
	bool HitTest(Vec2 local) const override;
	void OnWidgetCreate() override;
	void OnWidgetEnable() override;
	void OnWidgetDisable() override;

private:
	friend class UiSystem;

	void Press(int pointerId, Vec2 local);
	void MoveFinger(Vec2 local);
	void Release();
	Vec2 Shape(Vec2 raw) const;

	JoystickMode mode = JoystickMode::Floating;
	float radius = 150.f;
	float knobRadius = 60.f;
	float deadZone = 0.1f;
	bool shown = true;
	int pointer = -1;
	bool centred = false;   // a floating press has moved the base
	Vec2 pressCentre;
	Vec2 finger;
	std::function<void()> onPointerDown;
};

} // namespace engine
