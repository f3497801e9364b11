#pragma once

#include "engine/core/Vec.h"

#include <string_view>

namespace engine {

class Engine;
class InputSystem;

// The one way tests and the autoplay bot act on the game: pointers at screen pixels,
// taps, keys by name and the joystick vector, queued into the InputSystem and handled
// at the next input phase exactly as real events are. Cheap to construct; holds no state
// of its own beyond the system it feeds.
class InputInjector {
public:
	// The pointer id Tap uses.
	static constexpr int kTapPointer = 1'000'000;

	explicit InputInjector(Engine &engine);

	void PointerDown(int pointer, Vec2 screen);
	void PointerMove(int pointer, Vec2 screen);
	void PointerUp(int pointer, Vec2 screen);
	// A press and a release at one point in the same frame.
	void Tap(float x, float y);
	void Tap(Vec2 screen) { Tap(screen.x, screen.y); }
	void KeyDown(std::string_view name);
	void KeyUp(std::string_view name);
	// A press and a release in the same frame.
	void KeyPress(std::string_view name);
	// Holds a finger on the shown joystick, offset from its centre by direction (y-up,
	// unit disc) times its radius, as a real finger would; a popup above the stick
	// stops the press.
	void SetJoystickVector(Vec2 direction);
	// Lifts that finger.
	void ReleaseJoystick();

private:
	InputSystem *input = nullptr;
};

} // namespace engine
