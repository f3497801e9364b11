#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/EngineSystem.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

union SDL_Event;

namespace engine {

class Engine;

// Window and app-lifecycle happenings of one frame.
enum class WindowSignal : uint8_t { Quit, FocusLost, FocusGained, Background, Foreground, Resized };

// One input happening, from SDL or injected. Positions are screen pixels (top-left
// origin, y down); joystick vectors are y-up inside the unit disc.
struct InputEvent {
	enum class Kind : uint8_t
	{
		PointerDown,
		PointerMove,
		PointerUp,
		KeyDown,
		KeyUp,
		JoystickVector,
		JoystickRelease,
		Signal
	};

	Kind kind = Kind::PointerDown;
	int pointer = 0;
	Vec2 position;          // pointers; the new size for a resize
	std::string key;        // key name: "Escape", "W", "Left", ...
	WindowSignal signal = WindowSignal::Quit;
};

// Turns the platform's input into the engine's in the input phase, at any time scale:
// SDL events when SDL video is up (mouse and touch as pointers, without SDL's mouse
// copies of touches; keys by SDL name; window and app lifecycle as signals), then the
// injected events, through one path to the UiSystem. Registered once per Engine.
class InputSystem : public EngineSystem {
public:
	// The mouse's pointer id; fingers get ids from 1 up.
	static constexpr int kMousePointer = 0;

	// A game pad's left stick below this share of its throw counts as centred.
	static constexpr float kStickDeadZone = 0.25f;

	explicit InputSystem(Engine &engine);
	~InputSystem() override;
	InputSystem(const InputSystem &) = delete;
	InputSystem &operator=(const InputSystem &) = delete;

	// Queues an event for the next input phase.
	void Inject(InputEvent event);
	bool IsKeyDown(std::string_view name) const;
	// The signals of the current frame (cleared at the start of each input phase). Quit
	// also asks the engine to stop, a resize tells the UiSystem the new screen size, and
	// losing focus or going to the background lifts every pointer and key.
	const std::vector<WindowSignal> &Signals() const { return signals; }
	bool HasSignal(WindowSignal signal) const;
	// "escape" -> "Escape", "w" -> "W", "AC Back" -> "Escape", "Keypad Enter" -> "Return".
	static std::string NormaliseKeyName(std::string_view name);

	void OnPhase(FramePhase phase, const FrameTime &time) override;

private:
	void PumpSdl();
	// Game pads: the left stick steers as the joystick does, A is the confirm key and B
	// the back key. False for events that are not a game pad's.
	bool ReadController(const SDL_Event &e, InputEvent &event);
	// F11 or Alt+Enter switches the window between full screen and its size.
	static bool ToggleFullscreen(const SDL_Event &e);
	void Process(const InputEvent &event);
	void LiftEverything();
	// The app-lifecycle signals (pause, resume, focus) reach the platform services.
	void ForwardToLifecycle(WindowSignal signal);
	int FingerPointer(int64_t finger, bool create);
	void DropFinger(int64_t finger);

	Engine &engine;
	std::vector<InputEvent> queue;
	std::vector<InputEvent> processing;
	std::vector<std::string> keysDown;
	std::vector<WindowSignal> signals;
	std::vector<std::pair<int64_t, int>> fingers;
	std::vector<int> pointersDown;
	std::vector<void *> controllers;   // SDL_GameController handles opened as they appear
	bool stickHeld = false;
	Vec2 stick;
};

} // namespace engine
