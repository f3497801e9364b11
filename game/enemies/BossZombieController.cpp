/*
 * Keeps an optional second hit box in step with the boss's blows: the clip's "attack" event opens
 * it, the clip's end closes it, and SetDamePrivate gives it the boss's damage. Kinds without that
 * box leave the pointer null and strike with the inherited handling alone.
 */
#include "game/enemies/BossZombieController.h"

#include "game/enemies/ZombieAttackCollider.h"
#include "game/squad/CharacterAnimationController.h"

namespace game {

void BossZombieController::OnCreate()
{
	BossZombieBase::OnCreate();
	// The second hit box opens on the same blow as the first.
	if(characterAnimationControl)
		characterAnimationControl->eventCallBack = [this](std::string_view name) { OnBossAttackEvent(name); };
}

void BossZombieController::OnBossAttackEvent(std::string_view eventName)
{
	// The inherited handling sees each event, whatever its name.
	OnAttackEvent(eventName);
	if(bossCollider2 && eventName == "attack" && !isDead)
		bossCollider2->OpenHit(kHitWindow);
}

void BossZombieController::Attack()
{
	ZombieBase::Attack();
	const std::string_view name = DrawAttackName();
	PlaySound(BossCatalog::AttackSound(BossType, name == "attack2"));
	// The box is closed before the boss returns to idle, so a finished swing can't go on hitting.
	PlayAttackAnimation(name, 1.f, [this] {
		if(bossCollider2)
			bossCollider2->CloseHit();
		EndBossAttack();
	});
}

void BossZombieController::SetDamePrivate()
{
	if(bossCollider2)
		bossCollider2->SetDame(dame);
}

} // namespace game
