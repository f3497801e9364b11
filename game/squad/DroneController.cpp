/*
 * Runs the drone on three clocks. Frame updates refresh the target at intervals, turn the muzzle
 * and fire; fixed updates steer the body towards what it follows; the SkillLoop routine waits,
 * then switches the lasers on and off. FindEnemy writes the target handle, and both the gun and
 * the routine read it through Target. canShoot gates the gun, while usingSkill keeps a running
 * sweep from being started again. OnStart fills listLaser before it starts the routine.
 */
#include "game/squad/DroneController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PlayContext.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterShot.h"
#include "game/squad/CharacterZombieBase.h"
#include "game/squad/LaserDroneController.h"
#include "game/squad/ShotTarget.h"
#include "game/squad/SupportSight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

PoolingManager *DroneController::Pool() { return PoolingManager::TryGet(); }

engine::GameObject *DroneController::SquadLeader() const
{
	const PlayContext *play = PlayContext::Of(*this);
	if(!play)
		return nullptr;
	for(engine::Transform *member : play->AliveSquad())
		if(member)
			return &member->Owner();
	return nullptr;
}

void DroneController::OnCreate()
{
	engine::GameObject &self = Owner();
	if(!myBody)
		myBody = self.GetComponent<engine::Rigidbody2D>();
	if(!characterAudioControl)
		characterAudioControl = self.GetComponentInChildren<CharacterAudioController>();
	if(characterLayerMask.IsEmpty())
		characterLayerMask = engine::LayerMask::Of({"Character"});
	if(wallLayerMask.IsEmpty())
		wallLayerMask = engine::LayerMask::Of({"Wall"});
	if(!rotateTrans)
		rotateTrans = &self.GetTransform();
	listColliderZombie.reserve(64);
	listZombieFinded.reserve(64);
}

void DroneController::OnStart()
{
	SpawnLasers();
	if(laserBeamStartVFX)
		laserBeamStartVFX->Stop();
	StartRoutine("SkillLoop", SkillLoop());
}

void DroneController::SpawnLasers()
{
	PoolingManager *pool = Pool();
	// Without a pool there are no lasers, and an object lacking the laser component is skipped, so
	// listLaser can be shorter than countLaserSpawner but holds no null entries.
	for(int32_t i = 0; pool && i < countLaserSpawner; ++i)
	{
		engine::GameObject *object = pool->GetObject(NamePrefabPool::LaserBeamDrone, &Owner());
		LaserDroneController *laser = object ? object->GetComponent<LaserDroneController>() : nullptr;
		if(!laser)
			continue;
		object->GetTransform().AttachAtOrigin(Owner().GetTransform());
		laser->SetDame(dameLaserBeam, isLaserBeamCrit);
		laser->SetRotationCenter(rotateTrans);
		laser->PrepareBeam();
		listLaser.push_back(laser);
	}
}

void DroneController::SetCharacterFollow(engine::GameObject *follow)
{
	transFollow = follow ? follow->GetHandle() : engine::Handle<engine::GameObject>();
	CharacterZombieBase *member = follow ? follow->GetComponent<CharacterZombieBase>() : nullptr;
	characterZombieBase = member ? member->HandleAs<CharacterZombieBase>() : engine::Handle<CharacterZombieBase>();
}

void DroneController::StopAll()
{
	StopAllRoutines();
	canShoot = false;
	// The routine may have been cut off in the middle of a sweep, before its own StopSkill, so the
	// lasers are switched off here.
	StopSkill();
}

void DroneController::ResumeActive()
{
	canShoot = true;
	// Stopped first so that a call while the loop is running does not leave two loops.
	StopRoutine("SkillLoop");
	StartRoutine("SkillLoop", SkillLoop());
}

void DroneController::FindEnemy()
{
	const engine::Vec2 own = Owner().GetTransform().Position().XY();
	const engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
	{
		// Without physics there is no sight check, so the old target is dropped and firing stops.
		listZombieFinded.clear();
		zombieTransformTarget.Reset();
		return;
	}
	engine::GameObject *best = SupportSight::Nearest(*physics, own, own, rangeFindEnemy, characterLayerMask,
		wallLayerMask, kAimLift, {listColliderZombie, listZombieFinded});
	zombieTransformTarget = best ? best->GetHandle() : engine::Handle<engine::GameObject>();
}

void DroneController::OnUpdate(const engine::FrameTime &time)
{
	const float dt = time.delta;
	currentTimeFindEnemy += dt;
	if(currentTimeFindEnemy >= maxTimeUpdateFindEnemy)
	{
		currentTimeFindEnemy = 0.f;
		FindEnemy();
	}
	const engine::GameObject *target = Target();
	if(!canShoot || !target)
		return;
	if(posSpawnBullet)
	{
		const engine::Vec2 from = posSpawnBullet->Position().XY();
		const engine::Vec2 to = target->GetTransform().Position().XY() + engine::Vec2{0.f, kAimLift};
		posSpawnBullet->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * 180.f / std::numbers::pi_v<float>);
	}
	// The timer counts only in frames that have a target and do not fire: with a delay of 0.1 and
	// frames of 0.05 s, two frames count up and the third shoots.
	if(currentTimeBulletShoot >= timeDelayBulletShoot)
	{
		Shoot();
		currentTimeBulletShoot = 0.f;
	}
	else
		currentTimeBulletShoot += dt;
}

void DroneController::Shoot()
{
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	int64_t roll = 1;
	// A dame of 10 rolls 7 to 10; 3 or less rolls from 1 up to dame, and zero or a negative value
	// stays at 1. A critical hit then doubles or triples the roll, so 10 can reach 30.
	if(dame > 3)
		roll = random.RangeInclusive(dame - 3, dame);
	else if(dame >= 1)
		roll = random.RangeInclusive(1, dame);
	const bool critical = random.Value01Open() * 100.f <= percentCriticalDamage;
	if(critical)
		roll *= random.RangeInclusive(2, 3);
	engine::Transform &muzzle = posSpawnBullet ? *posSpawnBullet : Owner().GetTransform();
	const engine::Vec2 from = muzzle.Position().XY();
	const float degrees = muzzle.Rotation();
	CharacterShot::LooseFlash(NamePrefabPool::LaserDroneFlash, from, degrees);
	CharacterShot::Launch(NamePrefabPool::LaserDroneBullet, from,
		degrees + CharacterShot::Spread(random, angleInscreaseRandomBullet), NamePrefabPool::LaserDroneImpact, roll, critical);
	++shotCount;
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip("Ak47GunShot");
}

void DroneController::OnFixedUpdate(float step)
{
	const CharacterZombieBase *member = characterZombieBase.Live();
	// Tried again on each fixed step until a living member turns up: a null SquadLeader clears
	// both handles, and no new velocity is set meanwhile.
	if(followSquad && (!transFollow.Live() || (member && member->isDead)))
		SetCharacterFollow(SquadLeader());
	const engine::GameObject *follow = transFollow.Live();
	if(!myBody || !follow)
		return;
	const engine::Vec2 goal = follow->GetTransform().Position().XY() + engine::Vec2{0.f, kHoverHeight};
	// The speed is proportional to the gap, so the drone eases in. With a step of 0.02 and
	// moveSpeed 400 the factor is 8: 2 units away gives 16 units per second.
	myBody->SetVelocity((goal - Owner().GetTransform().Position().XY()) * (step * moveSpeed));
}

float DroneController::LaserStartAngle(int k, int n) { return static_cast<float>(k) * 360.f / static_cast<float>(n + 1); }

void DroneController::StartSkill()
{
	// A sweep under way is left alone, so a second call does not reset the lasers' angles and
	// radii.
	if(usingSkill)
		return;
	usingSkill = true;
	const int n = static_cast<int>(listLaser.size());
	for(int k = 0; k < n; ++k)
	{
		LaserDroneController *laser = listLaser[static_cast<size_t>(k)];
		laser->SetDame(dame, isLaserBeamCrit);
		laser->Active(LaserStartAngle(k, n));
	}
	if(laserBeamStartVFX)
		laserBeamStartVFX->Play();
}

void DroneController::StopSkill()
{
	usingSkill = false;
	for(LaserDroneController *laser : listLaser)
		laser->Deactive();
	if(laserBeamStartVFX)
		laserBeamStartVFX->Stop();
}

engine::Routine DroneController::SkillLoop()
{
	for(;;)
	{
		maxTimeUseSkillLaserBeam = GetEngine().Random(engine::RandomStreamId::Gameplay)
			.Range(minRandomTimeUseSkillLaserBeam, maxRandomTimeUseSkillLaserBeam);
		co_await engine::WaitSeconds(maxTimeUseSkillLaserBeam);
		// A target is needed only to begin; once started, the sweep lasts its full time even if
		// the target is lost.
		while(!Target())
			co_await engine::NextFrame();
		StartSkill();
		co_await engine::WaitSeconds(timeSkillLaserBeam);
		StopSkill();
	}
}

} // namespace game
