/*
 * Moves its object by velocity times step: 2 units/s over 0.02 s gives 0.04.
 */
#include "support/NavTestBody.h"

#include "engine/scene/GameObject.h"

namespace test {

engine::Vec2 NavTestBody::Position() const
{
	return Owner().GetTransform().Position().XY();
}

void NavTestBody::OnFixedUpdate(float step)
{
	if(moves)
		Owner().GetTransform().SetPosition(Position() + velocity * step);
}

} // namespace test
