#include "game/enemies/ZombieNavBody.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace game {

engine::Rigidbody2D *ZombieNavBody::Body() const { return Owner().GetComponent<engine::Rigidbody2D>(); }

engine::Vec2 ZombieNavBody::Position() const
{
	if(const engine::Rigidbody2D *body = Body())
		return body->Position();
	return Owner().GetTransform().Position().XY();
}

void ZombieNavBody::SetVelocity(engine::Vec2 velocity)
{
	if(engine::Rigidbody2D *body = Body())
		body->SetVelocity(velocity);
}

} // namespace game
