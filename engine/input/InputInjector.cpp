/*
 * Builds InputEvents from scripted calls and queues them on the engine's InputSystem in call
 * order. The system is looked up once, in the constructor; without one, the calls do nothing.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {

InputEvent Pointer(InputEvent::Kind kind, int pointer, Vec2 screen)
{
	InputEvent e;
	e.kind = kind;
	e.pointer = pointer;
	e.position = screen;
	return e;
}

InputEvent Key(InputEvent::Kind kind, std::string_view name)
{
	InputEvent e;
	e.kind = kind;
	e.key = std::string(name);
	return e;
}

} // namespace

InputInjector::InputInjector(Engine &engine) : input(engine.FindSystem<InputSystem>())
{
	if(!input)
		Log::Once("input-injector-no-system", LogLevel::Warning,
			"input injector: no InputSystem is registered; input is dropped");
}

void InputInjector::PointerDown(int pointer, Vec2 screen)
{
	if(input)
		input->Inject(Pointer(InputEvent::Kind::PointerDown, pointer, screen));
}

void InputInjector::PointerMove(int pointer, Vec2 screen)
{
	if(input)
		input->Inject(Pointer(InputEvent::Kind::PointerMove, pointer, screen));
}

void InputInjector::PointerUp(int pointer, Vec2 screen)
{
	if(input)
		input->Inject(Pointer(InputEvent::Kind::PointerUp, pointer, screen));
}

void InputInjector::Tap(float x, float y)
{
	// The press must be queued first: a release handled before it would find nothing to lift, and
	// the press would then leave the pointer held.
	PointerDown(kTapPointer, {x, y});
	PointerUp(kTapPointer, {x, y});
}

void InputInjector::KeyDown(std::string_view name)
{
	if(input)
		input->Inject(Key(InputEvent::Kind::KeyDown, name));
}

void InputInjector::KeyUp(std::string_view name)
{
	if(input)
		input->Inject(Key(InputEvent::Kind::KeyUp, name));
}

void InputInjector::KeyPress(std::string_view name)
{
	// The same order matters here, because InputSystem ignores the release of a key that is not
	// held.
	KeyDown(name);
	KeyUp(name);
}

void InputInjector::SetJoystickVector(Vec2 direction)
{
	// The position field carries the stick's direction here, not a pixel, and the pointer id of 0
	// is not read for joystick events.
	if(input)
		input->Inject(Pointer(InputEvent::Kind::JoystickVector, 0, direction));
}

void InputInjector::ReleaseJoystick()
{
	if(input)
		input->Inject(Pointer(InputEvent::Kind::JoystickRelease, 0, {}));
}

} // namespace engine
