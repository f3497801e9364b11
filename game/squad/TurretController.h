#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace game {

class CharacterAnimationController;
class CharacterAudioController;
class EventDispatcher;
class PoolingManager;

// The kind of round a turret fires; each kind has its own three pool keys in this order.
enum class TypeTurret : int32_t { Normal = 0, Slow = 1, Flame = 2 };

// An allied gun placed in a level. It stands folded ("form1") until a squad member steps
// into its circle, unfolds ("form2") and from then on searches for the nearest zombie it
// can see, turns its aim marker towards it and fires one round per "shoot" clip, on the
// clip's firing event. Its damage is a share of the whole roster's, recomputed whenever
// the player's stats change. It never folds again; winning or losing stops its fire and
// a revive resumes it. Lives on the turret's object for the level's life.
class TurretController : public engine::Component {
public:
	// The aim marker's chase in units per second, and the lift of a zombie's aim point.
	static constexpr float kAimSpeed = 500.f;
	static constexpr float kAimLift = 1.f;

	bool isActive = false;
	bool isWaitingActive = false;
	std::string nameAnimForm1 = "form1";
	std::string nameAnimForm2 = "form2";
	std::string nameAnimShoot = "shoot";
	TypeTurret typeTurret = TypeTurret::Normal;
	engine::Transform *followTargetTrans = nullptr;
	engine::Transform *posSpawnBullet = nullptr;
	engine::CircleCollider2D *circleTriggerCollider = nullptr;
	engine::GameObject *displayRangeObj = nullptr;
	CharacterAnimationController *characterAnimationController = nullptr;
	CharacterAudioController *characterAudioControl = nullptr;
	float delayTimeShoot = 0.25f;
	float shootSpeed = 1.f;
	float percentTotalDame = 0.5f;
	engine::LayerMask enemyLayerMask;
	engine::LayerMask wallLayerMask;
	int64_t dame = 100;
	float rangeFindEnemy = 15.f;
	std::vector<engine::Handle<engine::GameObject>> listZombieFinded;
	engine::Handle<engine::GameObject> zombieTransformTarget;
	std::vector<engine::Collider2D *> listColliderZombie;
	float maxTimeUpdateFindEnemy = 0.2f;
	bool canShoot = false;
	bool isShoot = false;
	bool isShooting = false;
	NamePrefabPool nameBulletMuzzleFlash = NamePrefabPool::TurretBulletNormalMuzzleFlash;
	NamePrefabPool nameBullet = NamePrefabPool::TurretBulletNormal;
	NamePrefabPool nameBulletHit = NamePrefabPool::TurretBulletNormalHit;
	float slowPercent = 0.8f;
	float duration = 5.f;
	int32_t totalTurn = 5;
	int64_t tickDame = 100;
	float percentTickDame = 0.1f;
	bool onBecamVisible = false;
	// The drawing whose visibility onBecamVisible follows, found at the first update.
	const engine::Renderer *bodyRenderer = nullptr;

	// dame from the roster's total, tickDame from dame.
	void UpdateDame();
	// A squad member's touch: unfolds a dormant turret; anything else is ignored.
	void Activate();
	// One search: the nearest zombie on screen with no wall in between becomes the target.
	void FindEnemy();
	// The firing event of the shot clip: one round at the aim marker, then the delay.
	void SpawnBullet();
	engine::GameObject *Target() const { return zombieTransformTarget.Live(); }
	// Rounds fired in this life (tests, headless checks).
	int ShotCount() const { return shotCount; }

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnTriggerEnter(const engine::Contact &contact) override;

private:
	// The level-wide services this turret reaches, each in one place.
	static PoolingManager *Pool();
	static EventDispatcher &Bus();
	static int64_t RosterDame();

	void Transformed();
	void StartShot();
	void ShotOver();
	void MoveAim(float dt);
	void PlayOnce(const std::string &name, float timeScale);
	void Sound(const char *name);

	float searchTimer = 0.f;
	float shootDelayLeft = 0.f;
	int shotCount = 0;
};

} // namespace game
