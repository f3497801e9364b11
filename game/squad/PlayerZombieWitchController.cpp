/*
 * Drives two lightning chains that last between shots, in place of a bullet per event. OnStart
 * builds both and switches them off. Shoot turns them on when a cycle starts, and while the cycle
 * runs further calls only move the beam ends. StopShoot, death and disabling all end in
 * DeactiveLaser.
 */
#include "game/squad/PlayerZombieWitchController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ChainLightning.h"
#include "game/squad/CharacterShot.h"

namespace game {

namespace {

constexpr float kBeamLength = 50.f;

} // namespace

void PlayerZombieWitchController::OnStart()
{
	CharacterZombieBase::OnStart();
	canChangeShootSpeedAnim = false;
	// The chains are built up front and switched off at once, so that starting to shoot only has
	// to enable them.
	SetBulletNamePrefab();
	SpawnBulletShoot();
	DeactiveLaser();
}

ChainLightning *PlayerZombieWitchController::TakeChain(engine::Transform *start, engine::Transform *end, bool damages)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return nullptr;
	engine::GameObject *object = pool->GetObject(NamePrefabPool::LightningChain, Owner().Parent());
	ChainLightning *chain = object ? object->GetComponent<ChainLightning>() : nullptr;
	if(!chain)
		return nullptr;
	chain->SetDame(dameShoot, false, this);
	chain->SetStartPosTrans(start, end);
	// One flag drives both hits and sound, so only the first chain strikes and is heard.
	chain->SetStartTriger(damages);
	chain->SetEnableAudio(damages);
	return chain;
}

void PlayerZombieWitchController::SpawnBulletShoot()
{
	// A chain still alive blocks the build, which keeps repeated calls from taking more chains
	// from the pool.
	if(chainLightningController1.Live() || chainLightningController2.Live())
		return;
	if(ChainLightning *first = TakeChain(posSpawnBullet, posEndLaser1, true))
		chainLightningController1 = first->HandleAs<ChainLightning>();
	if(ChainLightning *second = TakeChain(posSpawnBullet2, posEndLaser2, false))
		chainLightningController2 = second->HandleAs<ChainLightning>();
}

void PlayerZombieWitchController::Shoot()
{
	if(!isShooting)
	{
		// The beams go on only if the cycle really started.
		if(CharacterShot::StartContinuousCycle(*this))
			ActiveLaser();
		return;
	}
	AimBeam(posSpawnBullet, posEndLaser1);
	AimBeam(posSpawnBullet2, posEndLaser2);
}

void PlayerZombieWitchController::AimBeam(engine::Transform *muzzle, engine::Transform *end)
{
	engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!muzzle || !end || !physics)
		return;
	const engine::Vec2 from = muzzle->Position().XY();
	const engine::Vec2 towards = CharacterShot::AimPoint(*this, from) - from;
	// A ray that meets nothing leaves the end point where it last was.
	if(const auto hit = physics->Raycast(from, towards, kBeamLength, layerRaycastLaser, false))
		end->SetPosition(hit->point);
}

void PlayerZombieWitchController::StopShoot()
{
	if(!isShooting)
		return;
	DeactiveLaser();
	StopShootCycle();
}

void PlayerZombieWitchController::ActiveLaser()
{
	laserOn = true;
	ChainLightning *first = chainLightningController1.Live();
	ChainLightning *second = chainLightningController2.Live();
	if(first)
		first->SetEnabled(true);
	if(second)
		second->SetEnabled(true);
	for(engine::ParticleSystem *glow : listParticleLightning)
		if(glow)
			glow->Play();
	// Only the striking chain is started, and later ended; the second is just enabled.
	if(first)
		first->StartLightning();
}

// Called without a check that the beams are on, from OnStart among others, so its steps must bear
// being repeated.
void PlayerZombieWitchController::DeactiveLaser()
{
	laserOn = false;
	CancelInvoke("ActiveLaser");
	for(ChainLightning *chain : {chainLightningController1.Live(), chainLightningController2.Live()})
	{
		if(!chain)
			continue;
		chain->SetEnabled(false);
		chain->Clear();
		// Emptied so that the next burst does not begin with this one's targets.
		chain->listEnemyTargetLaser.clear();
	}
	for(engine::ParticleSystem *glow : listParticleLightning)
		if(glow)
			glow->Stop();
	if(ChainLightning *first = chainLightningController1.Live())
		first->EndLightning();
}

void PlayerZombieWitchController::UpdateStatsPrivate()
{
	// The chains outlive single shots, so new damage has to be pushed to them.
	for(ChainLightning *chain : {chainLightningController1.Live(), chainLightningController2.Live()})
		if(chain)
			chain->SetDame(dameShoot, false, this);
}

} // namespace game
