/*
 * Keeps one pooled flame attached to the muzzle and switches it on and off with the shooting
 * cycle. Shoot and StopShoot reach it through a handle, so a flame that is gone is simply skipped.
 * A skin change hands the old flame back to the pool and takes one of the new kind.
 */
#include "game/squad/PlayerZombieFlamethrowerController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterShot.h"
#include "game/squad/FlameThrowerBulletController.h"

namespace game {

void PlayerZombieFlamethrowerController::OnStart()
{
	CharacterZombieBase::OnStart();
	canChangeShootSpeedAnim = false;
	// The kind has to be chosen before TakeFlame, which asks the pool for it.
	SetBulletNamePrefab();
	TakeFlame();
}

FlameThrowerBulletController *PlayerZombieFlamethrowerController::Flame() const
{
	return flameThrowerBulletControl.Live();
}

void PlayerZombieFlamethrowerController::TakeFlame()
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || !posSpawnBullet)
		return;
	engine::GameObject *object = pool->GetObject(bulletNamePrefab, &posSpawnBullet->Owner());
	FlameThrowerBulletController *flame = object ? object->GetComponent<FlameThrowerBulletController>() : nullptr;
	if(!flame)
		return;
	object->GetTransform().AttachAtOrigin(*posSpawnBullet);
	flameThrowerBulletControl = object->HandleOf(flame);
	flame->SetDame(dameShoot, false, this);
	// A new flame starts switched off and burns only once it is enabled for shooting.
	flame->DisableFlame();
}

void PlayerZombieFlamethrowerController::SetBulletNamePrefab()
{
	// The four kinds are used as consecutive values, so skin 2 gives FlameThrowerBullet0 plus 2. A
	// skin outside 0 to 3 keeps the kind chosen before.
	if(skinID >= 0 && skinID <= 3)
		bulletNamePrefab = static_cast<NamePrefabPool>(static_cast<int>(NamePrefabPool::FlameThrowerBullet0) + skinID);
}

void PlayerZombieFlamethrowerController::Shoot()
{
	if(!CharacterShot::StartContinuousCycle(*this))
		return;
	if(FlameThrowerBulletController *flame = Flame())
		flame->EnableFlame();
}

void PlayerZombieFlamethrowerController::StopShoot()
{
	if(!isShooting)
		return;
	StopShootCycle();
	if(FlameThrowerBulletController *flame = Flame())
		flame->DisableFlame();
}

void PlayerZombieFlamethrowerController::UpdateStatsPrivate()
{
	if(FlameThrowerBulletController *flame = Flame())
		flame->SetDame(dameShoot, false, this);
}

void PlayerZombieFlamethrowerController::UpdateStatsWithChangeSkin()
{
	SetBulletNamePrefab();
	FlameThrowerBulletController *flame = Flame();
	if(!flame)
		return;
	flame->DisableFlame();
	if(PoolingManager *pool = PoolingManager::TryGet())
		pool->DisableObject(&flame->Owner());
	// Emptied first, so that if the pool gives nothing the member holds no flame rather than the
	// one just returned.
	flameThrowerBulletControl.Reset();
	TakeFlame();
	// A skin changed while firing keeps the flame burning: Shoot will not start it again.
	if(isShooting)
		if(FlameThrowerBulletController *fresh = Flame())
			fresh->EnableFlame();
}

void PlayerZombieFlamethrowerController::DisableStatusPrivate()
{
	if(FlameThrowerBulletController *flame = Flame())
		flame->DisableFlame();
}

} // namespace game
