/*
 * Runs an automatic gun that sleeps until an object tagged "Player" enters its circle, then
 * searches, aims and fires by itself. Control passes from OnTriggerEnter through Activate and the
 * unfolding clip to Transformed, and from then on OnUpdate drives everything. A shot needs a
 * target and three flags in agreement: canShoot is the permission that game events give and take,
 * isShoot says the delay has run out, and isShooting says a shot clip is still playing. Rounds go
 * towards the aim marker, which chases the target, and carry the damage last cached by UpdateDame.
 */
#include "game/squad/TurretController.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"
#include "game/squad/BulletBase.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterShot.h"
#include "game/squad/ShotTarget.h"
#include "game/squad/SupportSight.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Relies on the pool enum listing its turret keys in groups of three, in TypeTurret order. Flame
// is 2, so its keys lie 6 past the Normal ones; reordering either enum breaks this.
NamePrefabPool Shifted(NamePrefabPool first, TypeTurret type)
{
	return static_cast<NamePrefabPool>(static_cast<int>(first) + 3 * static_cast<int>(type));
}

} // namespace

PoolingManager *TurretController::Pool() { return PoolingManager::TryGet(); }

EventDispatcher &TurretController::Bus() { return EventDispatcher::I(); }

int64_t TurretController::RosterDame() { return GameData::IsInstanceValid() ? GameData::I().TotalDameOfAllCharacter() : 0; }

void TurretController::OnCreate()
{
	engine::GameObject &self = Owner();
	if(!characterAnimationController)
		characterAnimationController = self.GetComponent<CharacterAnimationController>();
	if(!characterAudioControl)
		characterAudioControl = self.GetComponentInChildren<CharacterAudioController>();
	if(!circleTriggerCollider)
		circleTriggerCollider = self.GetComponent<engine::CircleCollider2D>();
	// Filled in only when empty, so masks configured beforehand are kept.
	if(enemyLayerMask.IsEmpty())
		enemyLayerMask = engine::LayerMask::Of({"Character"});
	if(wallLayerMask.IsEmpty())
		wallLayerMask = engine::LayerMask::Of({"Wall"});
	listColliderZombie.reserve(64);
	listZombieFinded.reserve(64);
}

void TurretController::OnStart()
{
	EventDispatcher &bus = Bus();
	// A dormant turret ignores these events, because Activate grants the permission itself when it
	// wakes.
	bus.ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) {
		if(isActive || isWaitingActive)
			canShoot = false;
	});
	bus.ListenForLife(*this, EventID::Lose, [this](const void *, const std::any &) {
		if(isActive || isWaitingActive)
			canShoot = false;
	});
	bus.ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) {
		if(isActive || isWaitingActive)
			canShoot = true;
	});
	bus.ListenForLife(*this, EventID::UpdatePlayerStats, [this](const void *, const std::any &) { UpdateDame(); });
	isActive = false;
	isWaitingActive = false;
	isShooting = false;
	// The stats event reports only later changes, so the first values are computed here.
	UpdateDame();
	PlayOnce(nameAnimForm1, 1.f);
	if(circleTriggerCollider)
		circleTriggerCollider->SetEnabled(true);
	if(displayRangeObj)
		displayRangeObj->SetActive(true);
	if(followTargetTrans)
		followTargetTrans->Owner().SetActive(false);
	// The keys are fixed here, so typeTurret must be set before the start. SpawnBullet reads the
	// type again for the effect, and a later change would mix one type's bullet with another's
	// effect.
	nameBullet = Shifted(NamePrefabPool::TurretBulletNormal, typeTurret);
	nameBulletMuzzleFlash = Shifted(NamePrefabPool::TurretBulletNormalMuzzleFlash, typeTurret);
	nameBulletHit = Shifted(NamePrefabPool::TurretBulletNormalHit, typeTurret);
}

void TurretController::UpdateDame()
{
	// Both results drop their fraction, and the tick starts from the already cut damage. At the
	// default shares a roster total of 1001 gives 500 and a tick of 50, while a total of 15 gives
	// 7 and a tick of 0.
	dame = static_cast<int64_t>(static_cast<double>(RosterDame()) * percentTotalDame);
	tickDame = static_cast<int64_t>(percentTickDame * static_cast<float>(dame));
}

void TurretController::OnTriggerEnter(const engine::Contact &contact)
{
	// Contacts of any other collider on this object do not count, only those of the trigger
	// circle.
	if(contact.self != circleTriggerCollider || !contact.other || !contact.other->Owner().CompareTag("Player"))
		return;
	Activate();
}

void TurretController::Activate()
{
	if(isActive || isWaitingActive)
		return;
	// Blocks a second activation while the unfolding clip still plays, before isActive is set.
	isWaitingActive = true;
	canShoot = true;
	if(circleTriggerCollider)
		circleTriggerCollider->SetEnabled(false);
	if(displayRangeObj)
		displayRangeObj->SetActive(false);
	Sound("TurretTransform");
	if(!characterAnimationController)
	{
		Transformed();
		return;
	}
	// A missing clip completes once on the next update, so the turret still wakes.
	characterAnimationController->SetAnimation(nameAnimForm2, false, 1.f, [this] { Transformed(); });
}

void TurretController::Transformed()
{
	if(isActive)
		return;
	isWaitingActive = false;
	isActive = true;
	isShoot = true;
	// Makes the first update after unfolding search at once.
	searchTimer = 0.f;
	if(followTargetTrans)
		followTargetTrans->Owner().SetActive(true);
}

void TurretController::FindEnemy()
{
	const engine::Vec2 own = Owner().GetTransform().Position().XY();
	const engine::Vec2 centre = own + engine::Vec2{0.f, kAimLift};
	const engine::PhysicsWorld *physics = GetEngine().FindSystem<engine::PhysicsWorld>();
	if(!physics)
	{
		// Without physics the old target is dropped too, so the turret does not go on firing at
		// it.
		listZombieFinded.clear();
		zombieTransformTarget.Reset();
		return;
	}
	engine::GameObject *best = SupportSight::Nearest(*physics, centre, own, rangeFindEnemy, enemyLayerMask,
		wallLayerMask, kAimLift, {listColliderZombie, listZombieFinded});
	// Kept as a handle, so Target() gives null once the zombie is gone instead of a dangling
	// pointer.
	zombieTransformTarget = best ? best->GetHandle() : engine::Handle<engine::GameObject>();
}

void TurretController::OnUpdate(const engine::FrameTime &time)
{
	const float dt = time.delta;
	if(!bodyRenderer)
		bodyRenderer = Owner().GetComponentInChildren<engine::Renderer>();
	if(bodyRenderer)
		onBecamVisible = bodyRenderer->IsVisible();
	if(!isActive)
		return;
	if(shootDelayLeft > 0.f)
	{
		// The overshoot is discarded, so the delay rounds up to whole frames: 0.25 s at 0.1 s per
		// frame re-arms on the third update.
		shootDelayLeft -= dt;
		if(shootDelayLeft <= 0.f)
			isShoot = true;
	}
	// The search pauses while a shot runs; the old target stands until the next one.
	if(!isShooting)
	{
		searchTimer -= dt;
		if(searchTimer <= 0.f)
		{
			FindEnemy();
			searchTimer = maxTimeUpdateFindEnemy;
		}
	}
	MoveAim(dt);
	if(canShoot && isShoot && !isShooting && Target())
		StartShot();
}

void TurretController::MoveAim(float dt)
{
	const engine::GameObject *target = Target();
	if(!followTargetTrans || !target)
		return;
	const engine::Vec2 goal = target->GetTransform().Position().XY() + engine::Vec2{0.f, kAimLift};
	const engine::Vec2 from = followTargetTrans->Position().XY();
	const engine::Vec2 step = goal - from;
	const float length = step.Length();
	// The farthest the marker may move this frame. At 0.01 s that is 5 units: a goal 20 away is
	// approached by a quarter of the way, and one within 5 is reached exactly.
	const float reach = kAimSpeed * dt;
	followTargetTrans->SetPosition(length <= reach || length <= 0.f ? goal : from + step * (reach / length));
	// The gun faces the side its target is on.
	if(engine::GameObject *skeleton = characterAnimationController ? &characterAnimationController->Owner() : nullptr)
	{
		const engine::Vec2 scale = skeleton->GetTransform().LocalScale();
		const float side = goal.x < Owner().GetTransform().Position().x ? -1.f : 1.f;
		// Mirrors only when the sign is wrong, which keeps the size: 0.5 becomes -0.5 for a target
		// on the left. A target straight above counts as right.
		if(scale.x * side < 0.f)
			skeleton->GetTransform().SetLocalScale(engine::Vec2{-scale.x, scale.y});
	}
}

void TurretController::StartShot()
{
	isShoot = false;
	isShooting = true;
	if(!characterAnimationController)
	{
		SpawnBullet();
		isShooting = false;
		return;
	}
	// The firing event starts the delay, not the end of the clip. If the delay runs out first,
	// isShooting still holds the next shot back until ShotOver.
	characterAnimationController->SetAnimationWithEvent(
		nameAnimShoot, false, shootSpeed, [this](std::string_view) { SpawnBullet(); }, [this] { ShotOver(); });
}

void TurretController::ShotOver()
{
	isShooting = false;
	// A clip that ended without its firing event still lets the next shot come.
	if(!isShoot && shootDelayLeft <= 0.f)
		shootDelayLeft = delayTimeShoot;
}

void TurretController::SpawnBullet()
{
	// The permission can be withdrawn after the clip has started. The round is then dropped, but
	// the delay still runs so the turret is armed again when a revive comes.
	if(!canShoot)
	{
		shootDelayLeft = delayTimeShoot;
		return;
	}
	engine::GameObject *muzzle = posSpawnBullet ? &posSpawnBullet->Owner() : &Owner();
	const engine::Vec2 from = muzzle->GetTransform().Position().XY();
	// Falls back from the marker to the target's raised point, and then to a point one unit to the
	// right so there is still a direction.
	const engine::Vec2 aim = followTargetTrans ? followTargetTrans->Position().XY()
		: (Target() ? Target()->GetTransform().Position().XY() + engine::Vec2{0.f, kAimLift} : from + engine::Vec2{1.f, 0.f});
	const float angle = CharacterShot::AimAngle(Owner().GetTransform().Position().XY(), aim, from);
	CharacterShot::Smoke(*muzzle);
	CharacterShot::AttachedFlash(nameBulletMuzzleFlash, *muzzle);
	if(PoolingManager *pool = Pool())
	{
		if(engine::GameObject *object = pool->GetObject(nameBullet, engine::Vec3{from.x, from.y, 0.f}))
		{
			object->GetTransform().SetRotation(angle);
			if(BulletBase *bullet = object->GetComponent<BulletBase>())
			{
				// Damage and effect are set before MoveBullet, so the round sets off fully
				// configured. A Normal round gets no effect.
				bullet->SetHitVFXName(nameBulletHit);
				bullet->SetDame(dame, false);
				if(typeTurret == TypeTurret::Flame)
					bullet->SetFlameEffectConfig(duration, totalTurn, tickDame);
				else if(typeTurret == TypeTurret::Slow)
					bullet->SetSlowEffectConfig(slowPercent, 1.f);
				bullet->MoveBullet();
			}
		}
	}
	// Reached even when the pool gave no bullet, so this counts shots rather than spawned rounds.
	++shotCount;
	Sound("TurretGunShot");
	shootDelayLeft = delayTimeShoot;
}

void TurretController::PlayOnce(const std::string &name, float timeScale)
{
	if(characterAnimationController)
		characterAnimationController->SetAnimation(name, false, timeScale);
}

void TurretController::Sound(const char *name)
{
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(name);
}

} // namespace game
