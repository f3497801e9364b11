/*
 * Throws one pooled star per firing event. SpawnBulletShoot reads the muzzle, the aim and the
 * damage roll first, then takes a star from the pool and gives it its rotation, hit effect, damage
 * and spin before MoveBullet launches it. The sound comes last, so a throw that ends early for
 * want of a muzzle, pool or star is silent.
 */
#include "game/squad/PlayerZombieShurikenController.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterShot.h"
#include "game/squad/ShurikenController.h"

namespace game {

void PlayerZombieShurikenController::SetBulletNamePrefab()
{
	bulletNamePrefab = GetNameBulletPooling(NamePrefabPool::Shuriken0);
	bulletHitNamePrefab = NamePrefabPool::PistolBulletHit0;
}

void PlayerZombieShurikenController::SpawnBulletShoot()
{
	engine::GameObject *muzzle = ShotMuzzle();
	PoolingManager *pool = PoolingManager::TryGet();
	if(!isShooting || !muzzle || !pool)
		return;
	const engine::Vec2 from = muzzle->GetTransform().Position().XY();
	const float angle = CharacterShot::AimAngleOf(*this, from);
	const CharacterShot::Roll roll = CharacterShot::RollShot(*this);
	// Looked up again for each throw, so the request to the pool does not rely on
	// SetBulletNamePrefab having run.
	bulletNamePrefab = GetNameBulletPooling(NamePrefabPool::Shuriken0);
	engine::GameObject *object = pool->GetObject(bulletNamePrefab, engine::Vec3{from.x, from.y, 0.f});
	ShurikenController *star = object ? object->GetComponent<ShurikenController>() : nullptr;
	if(!star)
		return;
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	// The spread is added to the aim: an aim of 30 with a spread of -2 leaves at 28.
	object->GetTransform().SetRotation(angle + CharacterShot::Spread(random, angleInscreaseRandomBullet));
	star->nameHit = NamePrefabPool::PistolBulletHit0;
	star->SetDame(roll.dame, roll.critical);
	// The spin follows the way the thrower faces; set before the launch shows the star.
	engine::GameObject *body = mainSkeleton;
	// Without mainSkeleton the animation controller's object tells the facing; with neither, the
	// throw counts as rightward. A local x scale of -1 gives false, which spins the star towards
	// +360.
	if(!body && characterAnimationControl)
		body = &characterAnimationControl->Owner();
	star->SetDirectionRotate(!body || body->GetTransform().LocalScale().x >= 0.f);
	star->MoveBullet();
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(ShotSound());
}

} // namespace game
