/*
 * Leaps at the target in one tweened arc, lands with an attack clip and then chases and strikes on
 * the ground. The justJump flag spans the leap from take-off to the end of "jump_down" and keeps a
 * second jump or a strike from starting meanwhile. Landing, death and a new life each clear it.
 */
#include "game/enemies/JumpZombie.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterSkinPath.h"

#include <string>

namespace game {

void JumpZombie::SetupStatsDataPrivate() { SetJumpRange(info.jumpRange); }

void JumpZombie::InitZombie() { ZombieBase::InitZombie(); }

void JumpZombie::InitZombiePrivate()
{
	ZombieBase::InitZombiePrivate();
	// A pooled zombie may have been released in mid-jump; a flag left set would block its attacks
	// in the next life.
	justJump = false;
	isJumping = false;
}

void JumpZombie::SetSkin(int32_t skinID)
{
	idSkin = skinID;
	if(characterAnimationControl)
		characterAnimationControl->SetSkin(std::string(CharacterSkinPath::ZombiePath) + std::to_string(skinID));
}

void JumpZombie::ShowShadow(bool show)
{
	if(shadowFakeSpriteRender)
		shadowFakeSpriteRender->SetEnabled(show);
}

void JumpZombie::JumpToPlayer()
{
	const engine::GameObject *target = playerTrans.Live();
	// Without a target there is nowhere to land: no jump starts.
	if(isAttacking || justJump || !target)
		return;
	// Set before the tween starts, because Land may run within this same call.
	justJump = true;
	ZombieBase::JumpToPlayer();
	ShowShadow(false);
	PlayAnimation("jump_up", false, 1.f);
	engine::TweenOptions options;
	options.onComplete = InThisLife<JumpZombie>([](JumpZombie &zombie) { zombie.Land(); });
	const engine::TweenId id =
		engine::Tweens::Jump(Owner(), target->GetTransform().Position(), jumpForce, 1, jumpDuration, options);
	// With no tween there is no completion callback, so landing is called directly; otherwise
	// justJump would stay true.
	if(id == engine::TweenId::None)
		Land();
}

void JumpZombie::Land()
{
	if(isDead)
		return;
	ShowShadow(true);
	// A replaced landing still ends the jump, so the zombie never stays stuck in the air.
	PlayAttackAnimation("jump_down", 1.f, [this] {
		if(isDead)
			return;
		// Both flags drop before the chase resumes, since Attack refuses to start while either is
		// set.
		isJumping = false;
		justJump = false;
		SetFollowPlayer(true);
	});
}

void JumpZombie::Attack()
{
	if(isJumping || justJump)
		return;
	ZombieBase::Attack();
	PlaySound("JumpZombieAttack");
	PlayAttackAnimation("attack1", attackSpeed, [this] {
		// Death can replace this clip, and a dead zombie must not schedule a new chase.
		if(isDead)
			return;
		EndAttack();
		Invoke("DelayFollowPlayer", kFollowAfterAttack, [this] { DelayFollowPlayer(); });
		SetAIPath(true);
	});
}

void JumpZombie::ActionDeadPrivate()
{
	// An unfinished jump ends where it is.
	engine::Tweens::KillTarget(Owner());
	justJump = false;
	// A zombie killed in the air still has its shadow hidden by JumpToPlayer.
	ShowShadow(true);
	PlayAnimation("die", false, 1.f, InThisLife<JumpZombie>([](JumpZombie &zombie) { zombie.FadeOutAndRelease(true, false); }));
	if(characterAnimationControl)
		characterAnimationControl->SetOrderLayer(0);
}

} // namespace game
