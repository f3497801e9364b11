/*
 * The tag must be on the collider's own object; only the ShotTarget itself may sit on a parent.
 */
#include "game/squad/ShotTarget.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"

namespace game {

ShotTarget *ShotTarget::Of(const engine::Collider2D *collider)
{
	if(!collider || !collider->Owner().CompareTag("Enemy"))
		return nullptr;
	return collider->Owner().GetComponentInParent<ShotTarget>();
}

} // namespace game
