#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SkeletonRenderer;
class Transform;
} // namespace engine

namespace game {

class CharacterAudioController;
class CharacterZombieBase;
class LaserDroneController;
class PoolingManager;

// An allied flying gun placed by the level. It hangs 3.5 units above what it follows,
// fires rapid rounds of its own rolled damage at the nearest zombie it can see, and every
// 5 to 10 s, once it has a target, sweeps the ground for 10 s with its laser drones.
// Lives on the drone's object for the level's life; its laser drones are its children.
class DroneController : public engine::Component {
public:
	// Height above the followed object, and the lift of a zombie's aim point.
	static constexpr float kHoverHeight = 3.5f;
	static constexpr float kAimLift = 1.f;

	engine::Rigidbody2D *myBody = nullptr;
	engine::Transform *posSpawnBullet = nullptr;
	CharacterAudioController *characterAudioControl = nullptr;
	engine::SkeletonRenderer *mainSkeleton = nullptr;
	engine::SkeletonRenderer *mainSkeletonMesh = nullptr;
	engine::Handle<engine::GameObject> transFollow;
	engine::Handle<CharacterZombieBase> characterZombieBase;
	float moveSpeed = 400.f;
	engine::LayerMask characterLayerMask;
	engine::LayerMask wallLayerMask;
	bool usingSkill = false;
	bool canShoot = true;
	float rangeFindEnemy = 20.f;
	int32_t dame = 10;
	float percentCriticalDamage = 10.f;
	float angleInscreaseRandomBullet = 5.f;
	float currentTimeBulletShoot = 0.1f;
	float timeDelayBulletShoot = 0.1f;
	float currentTimeFindEnemy = 0.f;
	float maxTimeUpdateFindEnemy = 0.2f;
	std::vector<engine::Handle<engine::GameObject>> listZombieFinded;
	engine::Handle<engine::GameObject> zombieTransformTarget;
	engine::ParticleSystem *laserBeamStartVFX = nullptr;
	engine::Transform *rotateTrans = nullptr;
	std::vector<LaserDroneController *> listLaser;
	int32_t countLaserSpawner = 3;
	float timeSkillLaserBeam = 10.f;
	float minRandomTimeUseSkillLaserBeam = 5.f;
	float maxRandomTimeUseSkillLaserBeam = 10.f;
	float maxTimeUseSkillLaserBeam = 5.f;
	int32_t dameLaserBeam = 50;
	bool isLaserBeamCrit = false;
	// Set by the level: with nothing (alive) to follow, the drone takes the squad's first member.
	bool followSquad = false;

	void SetCharacterFollow(engine::GameObject *follow);
	void SetDame(int32_t value) { dame = value; }
	// Every routine stopped, no firing, the sweep off.
	void StopAll();
	// Firing on and the sweep's timer started again.
	void ResumeActive();
	void FindEnemy();
	void Shoot();
	void StartSkill();
	void StopSkill();
	// The start angle the k-th of n laser drones is given.
	static float LaserStartAngle(int k, int n);
	engine::GameObject *Target() const { return zombieTransformTarget.Live(); }
	int ShotCount() const { return shotCount; }

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnFixedUpdate(float step) override;

private:
	static PoolingManager *Pool();
	// The first member of the squad alive now, or null.
	engine::GameObject *SquadLeader() const;

	void SpawnLasers();
	engine::Routine SkillLoop();

	std::vector<engine::Collider2D *> listColliderZombie;
	int shotCount = 0;
};

} // namespace game
