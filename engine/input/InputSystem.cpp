/*
 * Collects SDL events and injected ones into one list per frame and hands them in order to the
 * UiSystem, the engine and the app lifecycle. OnPhase does this in the Input phase: it clears the
 * last frame's signals, pumps SDL, appends the injected queue and then calls Process on each
 * event. Finger numbers and stick state already change while SDL is pumped, whereas held keys and
 * pointers change only as events are processed. Losing focus or going to the background lifts
 * everything that is held.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

InputSystem::InputSystem(Engine &e) : engine(e) {}

InputSystem::~InputSystem()
{
	// Once the controller subsystem has shut down, SDL has closed the pads itself and the stored
	// pointers must not be used.
	if(SDL_WasInit(SDL_INIT_GAMECONTROLLER))
		for(void *pad : controllers)
			SDL_GameControllerClose(static_cast<SDL_GameController *>(pad));
}

// Nothing is handled here; the event waits in the queue for the next input phase.
void InputSystem::Inject(InputEvent event) { queue.push_back(std::move(event)); }

bool InputSystem::IsKeyDown(std::string_view name) const
{
	const std::string key = NormaliseKeyName(name);
	// keysDown holds normalised names, so asking for "AC Back" finds a held "Escape".
	return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

bool InputSystem::HasSignal(WindowSignal signal) const
{
	// A signal stays readable from the moment it is processed until the next input phase clears
	// the list.
	return std::find(signals.begin(), signals.end(), signal) != signals.end();
}

// Brings every spelling of a key to one form, so that names can be compared as plain text. The
// aliases are matched exactly, before the case is changed. Only the first letter ends up a
// capital: SDL's "Left Shift" becomes "Left shift", so a name must be normalised before it is
// looked up in keysDown.
std::string InputSystem::NormaliseKeyName(std::string_view name)
{
	if(name == "AC Back" || name == "Back")
		return "Escape";
	if(name == "Keypad Enter" || name == "Enter")
		return "Return";
	std::string key(name);
	if(key.empty())
		return key;
	// SDL spells keys with a capital first letter ("Escape", "Left", "W").
	for(char &c : key)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
	return key;
}

void InputSystem::OnPhase(FramePhase phase, const FrameTime &)
{
	if(phase != FramePhase::Input)
		return;
	signals.clear();
	processing.clear();
	// Without SDL video, only injected events are handled.
	if(SDL_WasInit(SDL_INIT_VIDEO) != 0)
		PumpSdl();
	// Real events first, then the injected ones; events injected while these are handled
	// wait for the next frame.
	for(InputEvent &event : queue)
		processing.push_back(std::move(event));
	// Emptied before processing starts; clearing it afterwards would lose events that handlers
	// inject in the meantime.
	queue.clear();
	for(const InputEvent &event : processing)
		Process(event);
}

// Maps SDL's finger id to a small pointer number that stays the same while the finger is down. A
// new finger takes the lowest free number from 1: with 1 and 3 in use it gets 2. An unknown finger
// gives -1 unless create is set.
int InputSystem::FingerPointer(int64_t finger, bool create)
{
	for(const auto &[id, pointer] : fingers)
		if(id == finger)
			return pointer;
	if(!create)
		return -1;
	int pointer = 1;
	while(std::any_of(fingers.begin(), fingers.end(), [&](const auto &f) { return f.second == pointer; }))
		++pointer;
	fingers.emplace_back(finger, pointer);
	return pointer;
}

void InputSystem::DropFinger(int64_t finger)
{
	std::erase_if(fingers, [&](const auto &f) { return f.first == finger; });
}

void InputSystem::PumpSdl()
{
	const UiSystem *ui = engine.FindSystem<UiSystem>();
	// SDL reports finger positions as fractions of the window, so they need the screen size;
	// without a UI they stay fractions.
	const Vec2 screen = ui ? ui->ScreenSize() : Vec2{1.f, 1.f};
	SDL_Event e;
	while(SDL_PollEvent(&e))
	{
		InputEvent event;
		switch(e.type)
		{
			case SDL_QUIT:
			case SDL_APP_TERMINATING:
				event.kind = InputEvent::Kind::Signal;
				event.signal = WindowSignal::Quit;
				break;
			case SDL_APP_DIDENTERBACKGROUND:
				event.kind = InputEvent::Kind::Signal;
				event.signal = WindowSignal::Background;
				break;
			case SDL_APP_DIDENTERFOREGROUND:
				event.kind = InputEvent::Kind::Signal;
				event.signal = WindowSignal::Foreground;
				break;
			case SDL_WINDOWEVENT:
				// Window events not listed below leave through continue and are never queued.
				event.kind = InputEvent::Kind::Signal;
				if(e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
				{
					event.signal = WindowSignal::Resized;
					event.position = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
				}
				else if(e.window.event == SDL_WINDOWEVENT_MINIMIZED)
					event.signal = WindowSignal::Background;
				else if(e.window.event == SDL_WINDOWEVENT_RESTORED)
					event.signal = WindowSignal::Foreground;
				else if(e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
					event.signal = WindowSignal::FocusLost;
				else if(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
					event.signal = WindowSignal::FocusGained;
				else
					continue;
				break;
			case SDL_MOUSEBUTTONDOWN:
			case SDL_MOUSEBUTTONUP:
				// Touches arrive again as finger events; their mouse copies would double them.
				if(e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
					continue;
				event.kind =
					e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
				event.pointer = kMousePointer;
				event.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
				break;
			case SDL_MOUSEMOTION:
				if(e.motion.which == SDL_TOUCH_MOUSEID)
					continue;
				event.kind = InputEvent::Kind::PointerMove;
				event.pointer = kMousePointer;
				event.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
				break;
			case SDL_FINGERDOWN:
			case SDL_FINGERMOTION:
			case SDL_FINGERUP:
			{
				const int64_t finger = static_cast<int64_t>(e.tfinger.fingerId);
				event.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
					: e.type == SDL_FINGERUP		  ? InputEvent::Kind::PointerUp
														: InputEvent::Kind::PointerMove;
				event.pointer = FingerPointer(finger, e.type == SDL_FINGERDOWN);
				// A finger that LiftEverything has forgotten is ignored, moves and release alike,
				// until it touches down again.
				if(event.pointer < 0)
					continue;
				// On a screen 540 wide, a fraction of 0.5 becomes pixel 270.
				event.position = {e.tfinger.x * screen.x, e.tfinger.y * screen.y};
				// Dropped only after its number has gone into the event, so the release matches
				// the press; the next finger may then reuse the number.
				if(e.type == SDL_FINGERUP)
					DropFinger(finger);
				break;
			}
			case SDL_KEYDOWN:
			case SDL_KEYUP:
				// A fullscreen shortcut is used up here, so its key press does not also act in the
				// UI.
				if(e.key.repeat != 0 || ToggleFullscreen(e))
					continue;
				event.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
				event.key = e.key.keysym.scancode == SDL_SCANCODE_AC_BACK
					? std::string("Escape")
					: std::string(SDL_GetKeyName(e.key.keysym.sym));
				break;
			default:
				// False means that there is nothing to queue, though the pad list or the stick may
				// have changed.
				if(!ReadController(e, event))
					continue;
				break;
		}
		processing.push_back(std::move(event));
	}
}

bool InputSystem::ToggleFullscreen(const SDL_Event &e)
{
	const bool f11 = e.key.keysym.sym == SDLK_F11;
	const bool altEnter = e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0;
	if(!f11 && !altEnter)
		return false;
	if(e.type == SDL_KEYDOWN)
		if(SDL_Window *window = SDL_GetWindowFromID(e.key.windowID))
		{
			// The desktop flag includes the bit of ordinary fullscreen, so a window in either mode
			// counts as full and goes back to windowed.
			const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
			SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
		}
	// Key releases are swallowed too, but only the press toggles, so one stroke switches once.
	return true;
}

// Returns true when event has been filled and should be queued. All pads share one stick and one
// stickHeld flag, and their buttons become key events that take the same path as the keyboard.
bool InputSystem::ReadController(const SDL_Event &e, InputEvent &event)
{
	switch(e.type)
	{
		case SDL_CONTROLLERDEVICEADDED:
			// Here which is a device index, while in the removal event below it is an instance id;
			// that is why removal compares joystick instance ids.
			if(SDL_GameController *pad = SDL_GameControllerOpen(e.cdevice.which))
				controllers.push_back(pad);
			return false;
		case SDL_CONTROLLERDEVICEREMOVED:
			for(auto it = controllers.begin(); it != controllers.end(); ++it)
			{
				auto *pad = static_cast<SDL_GameController *>(*it);
				if(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which)
				{
					SDL_GameControllerClose(pad);
					controllers.erase(it);
					break;
				}
			}
			// An unplugged pad sends no more axis events, so a held stick is released here or it
			// would keep steering.
			if(!stickHeld)
				return false;
			stickHeld = false;
			event.kind = InputEvent::Kind::JoystickRelease;
			return true;
		case SDL_CONTROLLERAXISMOTION:
		{
			// The axis runs from -32768 to 32767, so the lowest value lands just below -1 and
			// needs the clamp.
			const float value = static_cast<float>(e.caxis.value) / 32767.f;
			if(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
				stick.x = std::clamp(value, -1.f, 1.f);
			else if(e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
				stick.y = std::clamp(-value, -1.f, 1.f);   // the stick's y grows downwards
			else
				return false;
			// Each event carries one axis; the other keeps its value from an earlier event, so the
			// length covers both.
			const float length = stick.Length();
			if(length < kStickDeadZone)
			{
				// Only the first reading inside the dead zone sends a release; later ones are
				// dropped.
				if(!stickHeld)
					return false;
				stickHeld = false;
				event.kind = InputEvent::Kind::JoystickRelease;
				return true;
			}
			stickHeld = true;
			event.kind = InputEvent::Kind::JoystickVector;
			// Keeps the vector in the unit disc: a corner reading of (1, 1) has length 1.41 and
			// becomes about (0.71, 0.71).
			event.position = length > 1.f ? stick * (1.f / length) : stick;
			return true;
		}
		case SDL_CONTROLLERBUTTONDOWN:
		case SDL_CONTROLLERBUTTONUP:
			if(e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
				event.key = "Return";
			else if(e.cbutton.button == SDL_CONTROLLER_BUTTON_B)
				event.key = "Escape";
			else
				return false;
			event.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
			return true;
		default: return false;
	}
}

void InputSystem::LiftEverything()
{
	UiSystem *ui = engine.FindSystem<UiSystem>();
	// The copy lets keysDown be emptied before the UI is called, so IsKeyDown already answers
	// false while the key releases are handled.
	const std::vector<std::string> held = keysDown;
	keysDown.clear();
	pointersDown.clear();
	fingers.clear();
	if(!ui)
		return;
	for(const std::string &key : held)
		ui->KeyUp(key);
	ui->CancelPointers();
}

void InputSystem::Process(const InputEvent &event)
{
	UiSystem *ui = engine.FindSystem<UiSystem>();
	switch(event.kind)
	{
		case InputEvent::Kind::PointerDown:
			// A repeated press is recorded once but still forwarded to the UI.
			if(std::find(pointersDown.begin(), pointersDown.end(), event.pointer) == pointersDown.end())
				pointersDown.push_back(event.pointer);
			if(ui)
				ui->PointerDown(event.pointer, event.position);
			break;
		case InputEvent::Kind::PointerMove:
			// A mouse moving with no button held is hover, which the UI does not use.
			if(std::find(pointersDown.begin(), pointersDown.end(), event.pointer) == pointersDown.end())
				break;
			if(ui)
				ui->PointerMove(event.pointer, event.position);
			break;
		case InputEvent::Kind::PointerUp:
			// Forwarded even when the pointer is not recorded as down, for example when a mouse
			// button is let go after the focus was lost.
			std::erase(pointersDown, event.pointer);
			if(ui)
				ui->PointerUp(event.pointer, event.position);
			break;
		case InputEvent::Kind::KeyDown:
		{
			const std::string key = NormaliseKeyName(event.key);
			// Held keys do not repeat: the back key acts once per press.
			if(key.empty() || std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end())
				break;
			keysDown.push_back(key);
			if(ui)
				ui->KeyDown(key);
			break;
		}
		case InputEvent::Kind::KeyUp:
		{
			const std::string key = NormaliseKeyName(event.key);
			const auto it = std::find(keysDown.begin(), keysDown.end(), key);
			// A key already lifted by LiftEverything is no longer listed, so its physical release
			// does not send a second KeyUp.
			if(it == keysDown.end())
				break;
			keysDown.erase(it);
			if(ui)
				ui->KeyUp(key);
			break;
		}
		case InputEvent::Kind::JoystickVector:
			if(ui)
				ui->SetVirtualJoystick(event.position, true);
			break;
		case InputEvent::Kind::JoystickRelease:
			if(ui)
				ui->SetVirtualJoystick({}, false);
			break;
		case InputEvent::Kind::Signal:
			// Recorded before it is forwarded, so lifecycle handlers can already see it through
			// HasSignal. On a focus loss they also run before LiftEverything, while keys and
			// pointers still count as held.
			signals.push_back(event.signal);
			ForwardToLifecycle(event.signal);
			switch(event.signal)
			{
				case WindowSignal::Quit:
					engine.RequestQuit();
					break;
				case WindowSignal::Resized:
					if(ui)
						ui->SetScreenSize(event.position);
					break;
				case WindowSignal::FocusLost:
				case WindowSignal::Background:
					LiftEverything();
					break;
				case WindowSignal::FocusGained:
				// Nothing is restored on return: what was lifted must be pressed again.
				case WindowSignal::Foreground:
					break;
			}
			break;
	}
}

void InputSystem::ForwardToLifecycle(WindowSignal signal)
{
	// Without platform services the signal still takes effect in Process; only the lifecycle call
	// is left out.
	PlatformServices *platform = PlatformServices::Of(engine);
	if(!platform)
		return;
	switch(signal)
	{
		case WindowSignal::Background: platform->Lifecycle().Fire(AppSignal::Pause); break;
		case WindowSignal::Foreground: platform->Lifecycle().Fire(AppSignal::Resume); break;
		case WindowSignal::FocusLost: platform->Lifecycle().Fire(AppSignal::FocusLost); break;
		case WindowSignal::FocusGained: platform->Lifecycle().Fire(AppSignal::FocusGained); break;
		// These two have no lifecycle counterpart here; Process passes them to the engine and the
		// UI.
		case WindowSignal::Quit:
		case WindowSignal::Resized: break;
	}
}

} // namespace engine
