#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Joystick;
}

namespace game {

// The engine test scene's pilot: a disc that the on-screen joystick (or WASD and the
// arrow keys) steers at a fixed speed, kept inside the floor.
class TestPilot : public engine::Component {
public:
	static constexpr float kSpeed = 4.f;

	void SetJoystick(engine::Joystick *stick) { joystick = stick; }

protected:
	void OnUpdate(const engine::FrameTime &time) override;

private:
	engine::Joystick *joystick = nullptr;  // a widget of the same scene, torn down with it
};

} // namespace game
