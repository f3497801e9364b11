/*
 * Moves its object along the joystick's direction and clamps the position on both axes.
 */
#include "game/shell/TestPilot.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Joystick.h"

#include <algorithm>

namespace game {

void TestPilot::OnUpdate(const engine::FrameTime &time)
{
	if(!joystick)
		return;
	engine::Transform &transform = Owner().GetTransform();
	// With a direction of length 1, a 20 ms frame moves it 0.08 units.
	engine::Vec2 position = transform.Position().XY() + joystick->Direction() * (kSpeed * time.delta);
	position.x = std::clamp(position.x, -5.f, 5.f);
	position.y = std::clamp(position.y, -9.f, 9.f);
	transform.SetPosition(position);
}

} // namespace game
