/*
 * Draws the boss's next blow ahead of time and lets that choice steer the rest:
 * CheckEnemyFollowPlayer measures reach by the drawn clip, and Attack gives an impulse just for
 * the charge. When the clip ends, EndCharge stops the body, restores the trigger and draws again
 * before the chase resumes.
 */
#include "game/enemies/Boss10ZombieController.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "game/squad/CharacterAnimationController.h"

#include <optional>

namespace game {

void Boss10ZombieController::InitZombiePrivate()
{
	ZombieBase::InitZombiePrivate();
	charging = false;
	SetBodyTrigger(true);
	RandomAttackAnim();
}

void Boss10ZombieController::RandomAttackAnim()
{
	// A draw of 0.15 gives "attack", the charge; 0.5 gives "attack2".
	attack = std::string(BossCharge::NextAttack(RandomValue()));
}

void Boss10ZombieController::SetBodyTrigger(bool trigger)
{
	if(myCollider)
		myCollider->SetTrigger(trigger);
}

void Boss10ZombieController::CheckEnemyFollowPlayer()
{
	engine::GameObject *target = playerTrans.Live();
	if(!target || !isFollowPlayer)
		return;
	const engine::Vec3 self = Owner().GetTransform().Position();
	const engine::Vec3 there = target->GetTransform().Position();
	if(BossCharge::InReach(attack, {there.x - self.x, there.y - self.y}, rangeCanAttackSkill1Player,
		   rangeCanAttackPlayer))
		Attack();
}

void Boss10ZombieController::Attack()
{
	ZombieBase::Attack();
	// The chase speed goes first, so the impulse below starts from rest and a swipe is struck
	// standing.
	SetVelocityRigidBody(0.f, 0.f);
	if(attack == BossCharge::kCharge)
	{
		charging = true;
		SetBodyTrigger(false);
		// Stays empty when the target is gone; the charge then follows the facing, so a skeleton x
		// scale of -1 pushes along (-1, 0).
		std::optional<engine::Vec2> offset;
		if(engine::GameObject *target = playerTrans.Live())
		{
			const engine::Vec3 self = Owner().GetTransform().Position();
			const engine::Vec3 there = target->GetTransform().Position();
			offset = engine::Vec2{there.x - self.x, there.y - self.y};
		}
		const float facing = mainSkeleton ? mainSkeleton->Owner().GetTransform().LocalScale().x : 1.f;
		AddForceWithDirection(BossCharge::Direction(offset, facing), BossCharge::kImpulse);
		PlaySound("Boss10ZombieAttack1");
	}
	else
		PlaySound("Boss10ZombieAttack2");
	PlayAttackAnimation(attack, 1.f, [this] { EndCharge(); });
}

void Boss10ZombieController::EndCharge()
{
	charging = false;
	// A dead boss gets no new blow and no chase; InitZombiePrivate resets the collider for its
	// next life.
	if(isDead)
		return;
	// Whatever the charge hit, the boss ends it standing still and passable again.
	SetVelocityRigidBody(0.f, 0.f);
	SetBodyTrigger(true);
	RandomAttackAnim();
	EndBossAttack();
}

} // namespace game
