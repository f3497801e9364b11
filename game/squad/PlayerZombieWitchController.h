#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Handle.h"
#include "game/squad/CharacterZombieBase.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
}

namespace game {

class ChainLightning;

// The witch squad member: two lightning beams from her two muzzles towards the target
// while she shoots. The first beam's chain (pool kind LightningChain) strikes and jumps
// from target to target with her damage; the second only draws. Each frame she shoots,
// the beams end where a ray towards the aim point first touches something. Lives on the
// member's object built from "Characters/Witch".
class PlayerZombieWitchController : public CharacterZombieBase {
public:
	PlayerZombieWitchController() { type = CharacterNameType::Witch; }

	engine::Transform *posSpawnBullet2 = nullptr;
	engine::Transform *posEndLaser1 = nullptr;
	engine::Transform *posEndLaser2 = nullptr;
	engine::LayerMask layerRaycastLaser = engine::LayerMask::Layer(6) | engine::LayerMask::Layer(7);
	std::vector<engine::ParticleSystem *> listParticleLightning;
	engine::Handle<ChainLightning> chainLightningController1;
	engine::Handle<ChainLightning> chainLightningController2;

	void Shoot() override;
	void StopShoot() override;
	// Builds the two beams (once; later calls leave them).
	void SpawnBulletShoot() override;
	void SetBulletNamePrefab() override { bulletNamePrefab = NamePrefabPool::LightningChain; }
	void UpdateStatsWithChangeSkin() override { SetBulletNamePrefab(); }
	void UpdateStatsPrivate() override;
	void SetDeadPrivate() override { DeactiveLaser(); }
	void DisableStatusPrivate() override { DeactiveLaser(); }

	void ActiveLaser();
	void DeactiveLaser();
	bool IsLaserOn() const { return laserOn; }

protected:
	void OnStart() override;

private:
	ChainLightning *TakeChain(engine::Transform *start, engine::Transform *end, bool damages);
	void AimBeam(engine::Transform *muzzle, engine::Transform *end);

	bool laserOn = false;
};

} // namespace game
