/*
 * Lets the path finder read and drive the zombie's rigid body. Without one, the position comes
 * from the transform and a velocity is dropped.
 */
#include "game/enemies/ZombieNavBody.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::Rigidbody2D *ZombieNavBody::Body() const
{
	// A failed lookup is not kept, so a body added later is still found.
	if(!body)
		body = Owner().GetComponent<engine::Rigidbody2D>();
	return body;
}

engine::Vec2 ZombieNavBody::Position() const
{
	if(const engine::Rigidbody2D *rigidbody = Body())
		return rigidbody->Position();
	return Owner().GetTransform().Position().XY();
}

void ZombieNavBody::SetVelocity(engine::Vec2 velocity)
{
	if(engine::Rigidbody2D *rigidbody = Body())
		rigidbody->SetVelocity(velocity);
}

} // namespace game
