/*
 * Hands its trigger contacts to the AirDrop found among its parents, which decides whether a
 * contact counts.
 */
#include "game/squad/AirDropCollider.h"

#include "engine/scene/GameObject.h"
#include "game/squad/AirDrop.h"

namespace game {

void AirDropCollider::OnCreate()
{
	if(!airDrop)
		airDrop = Owner().GetComponentInParent<AirDrop>();
}

void AirDropCollider::OnTriggerEnter(const engine::Contact &contact)
{
	if(airDrop)
		airDrop->FlyingTouched(contact);
}

} // namespace game
