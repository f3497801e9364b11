#include "game/squad/RocketController.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/squad/CharacterAudioController.h"

namespace game {

void RocketController::SetStatusBullet()
{
	BulletBase::SetStatusBullet();
	if(spriteObj)
		spriteObj->SetActive(true);
}

void RocketController::DestroyBullet(TypeBulletTrigger typeTrigger)
{
	// The base part is silent for a rocket: the blast is its sound.
	StopFlight(typeTrigger);
	if(spriteObj)
		spriteObj->SetActive(false);
	PlaceEffect(nameHit, 3.f);
	Detonate();
	ReleaseSelf(1.f);
}

void RocketController::Detonate()
{
	++detonations;
	if(characterAudioController)
		characterAudioController->ShotAudioClip("Explosion");
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
		return;
	const engine::Vec3 centre = Owner().GetTransform().Position();
	physics->OverlapCircle({centre.x, centre.y}, radius, detectLayermask, true, blastColliders);
	// Each collider in reach takes the blast: a zombie carries "Enemy" on its body
	// collider alone (its hit boxes have their own tags and layers), so once per zombie.
	for(engine::Collider2D *collider : blastColliders)
		if(collider)
			StrikeInBlast(collider->Owner());
}

} // namespace game
