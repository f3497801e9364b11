/*
 * Turns a character's aim into a launched projectile. FireSingle runs the whole chain: angle,
 * damage roll, smoke, flash, Launch with spread added, then sound. StartContinuousCycle launches
 * nothing; it sets the member's shooting flags and starts the loop animation. Effects and
 * projectiles come from PoolingManager, and without it these helpers do nothing.
 */
#include "game/squad/CharacterShot.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/BulletBase.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/scene/Engine.h"

#include <cmath>
#include <numbers>

namespace game {

float CharacterShot::AimAngle(engine::Vec2 feet, engine::Vec2 aimPoint, engine::Vec2 muzzle)
{
	const engine::Vec2 body = feet + engine::Vec2{0.f, 1.f};
	// With feet at (0, 0), the body is (0, 1). For a muzzle at (1, 1) and a target at (0.5, 1),
	// 0.5 is less than 1, so the direction is (0.5, 0) and the angle 0; unswapped it would be 180,
	// back through the shooter.
	const bool aimInside = engine::Vec2::Distance(aimPoint, body) < engine::Vec2::Distance(muzzle, body);
	const engine::Vec2 direction = aimInside ? muzzle - aimPoint : aimPoint - muzzle;
	// atan2 of a zero vector is 0: a target on the muzzle itself is shot straight ahead.
	return std::atan2(direction.y, direction.x) * 180.f / std::numbers::pi_v<float>;
}

CharacterShot::Roll CharacterShot::RollShot(CharacterZombieBase &member)
{
	Roll roll;
	roll.dame = member.RandomDame();
	roll.critical = member.IsBulletCritical();
	// A roll of 10 becomes 20 or 30. The factor is drawn only on a critical, so changing when it
	// is drawn shifts later results of the Gameplay stream.
	if(roll.critical)
		roll.dame *= member.GetEngine().Random(engine::RandomStreamId::Gameplay).RangeInclusive(2, 3);
	return roll;
}

engine::Vec2 CharacterShot::AimPoint(const CharacterZombieBase &member, engine::Vec2 muzzle)
{
	// An aim point is used as it stands, while a target's position is raised one unit, the same
	// height AimAngle uses for the body's middle.
	if(member.aimTrans)
		return member.aimTrans->Position().XY();
	if(member.HaveZombieTarget())
		return member.GetPosEnemyTarget() + engine::Vec2{0.f, 1.f};
	return muzzle + engine::Vec2{1.f, 0.f};
}

float CharacterShot::AimAngleOf(const CharacterZombieBase &member, engine::Vec2 muzzle)
{
	return AimAngle(member.Owner().GetTransform().Position().XY(), AimPoint(member, muzzle), muzzle);
}

BulletBase *CharacterShot::FireSingle(CharacterZombieBase &member, engine::GameObject &muzzle, std::string_view sound)
{
	if(!member.isShooting)
		return nullptr;
	const engine::Vec2 from = muzzle.GetTransform().Position().XY();
	const float angle = AimAngleOf(member, from);
	const Roll roll = RollShot(member);
	Smoke(muzzle);
	AttachedFlash(member.flashBulletNamePrefab, muzzle);
	engine::RandomStream &random = member.GetEngine().Random(engine::RandomStreamId::Gameplay);
	// May be null when the pool yields no projectile; smoke, flash and sound still happen, so
	// callers must check the result.
	BulletBase *bullet = Launch(member.bulletNamePrefab, from, angle + Spread(random, member.angleInscreaseRandomBullet),
		member.bulletHitNamePrefab, roll.dame, roll.critical);
	if(member.characterAudioControl)
		member.characterAudioControl->ShotAudioClip(sound);
	return bullet;
}

bool CharacterShot::StartContinuousCycle(CharacterZombieBase &member)
{
	// A member already shooting is refused too, so isShooting must be cleared before a new cycle
	// can start.
	if(member.isDead || member.isWin || member.isLose || !member.canShoot || member.isShooting)
		return false;
	member.isShooting = true;
	member.endAnimShooting = false;
	CharacterAnimationController *animation = member.characterAnimationControl;
	// The cycle counts as started even without an animation controller, but then nothing here will
	// set endAnimShooting.
	if(!animation)
		return true;
	// AddAnimation queues behind what is playing, so the overlays are cleared to let the loop
	// start at once.
	animation->ClearTrackAdd();
	CharacterZombieBase *self = &member;
	// Called as the loop completes; it raises endAnimShooting only once isShooting has been
	// cleared, so the pass under way plays out first. It holds a raw pointer, so the member must
	// outlive the entry.
	animation->AddAnimation(animation->shootZombieAnimationReference, true, 1, 1.f, [self] {
		if(!self->isShooting)
			self->endAnimShooting = true;
	});
	return true;
}

float CharacterShot::Spread(engine::RandomStream &random, float halfWidth) { return random.Range(-halfWidth, halfWidth); }

void CharacterShot::Smoke(engine::GameObject &muzzle, engine::Vec2 localOffset)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	// The offset is in the muzzle's own space, so it turns with the gun.
	const engine::Vec2 at = muzzle.GetTransform().TransformPoint(localOffset);
	if(engine::GameObject *smoke = pool->GetObject(NamePrefabPool::SmokePuffFlash, engine::Vec3{at.x, at.y, 0.f}))
		pool->DisableObject(smoke, 2.f);
}

void CharacterShot::AttachedFlash(NamePrefabPool kind, engine::GameObject &muzzle, engine::Vec2 localOffset)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return;
	if(engine::GameObject *flash = pool->GetObject(kind, &muzzle))
	{
		// Attached first, because the local position set next is relative to the parent.
		flash->GetTransform().AttachAtOrigin(muzzle.GetTransform());
		flash->GetTransform().SetLocalPosition(engine::Vec3{localOffset.x, localOffset.y, 0.f});
		pool->DisableObject(flash, 1.f);
	}
}

void CharacterShot::LooseFlash(NamePrefabPool kind, engine::Vec2 at, float degrees)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return;
	if(engine::GameObject *flash = pool->GetObject(kind, engine::Vec3{at.x, at.y, 0.f}))
	{
		flash->GetTransform().SetRotation(degrees);
		pool->DisableObject(flash, 1.f);
	}
}

BulletBase *CharacterShot::Launch(NamePrefabPool kind, engine::Vec2 at, float degrees, NamePrefabPool hit, int64_t dame,
	bool critical)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool || kind == NamePrefabPool::None)
		return nullptr;
	engine::GameObject *object = pool->GetObject(kind, engine::Vec3{at.x, at.y, 0.f});
	if(!object)
		return nullptr;
	// Rotation, impact kind and damage are all set before MoveBullet sends the projectile off.
	object->GetTransform().SetRotation(degrees);
	BulletBase *bullet = object->GetComponent<BulletBase>();
	if(!bullet)
		return nullptr;
	if(hit != NamePrefabPool::None)
		bullet->nameHit = hit;
	bullet->SetDame(dame, critical);
	bullet->MoveBullet();
	return bullet;
}

} // namespace game
