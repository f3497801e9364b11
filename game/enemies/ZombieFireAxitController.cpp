/*
 * Fights from a distance: once the delay has run out and the target is in reach, the zombie stops
 * following and runs a routine that throws a fixed number of fireballs. Two flags steer it:
 * isThrowing covers one throw and holds the routine until the clip ends, while isThrowBoom covers
 * the whole volley and halts the countdown. Each ball flies in an arc on its own and calls Boom
 * where it lands.
 */
#include "game/enemies/ZombieFireAxitController.h"

#include "engine/anim/TrackEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/enemies/AxitFireController.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterAnimationController.h"

namespace game {

void ZombieFireAxitController::SetupStatsDataPrivate() { SetRangeTargetAxit(info.rangeTargetAxit); }

void ZombieFireAxitController::InitZombiePrivate()
{
	ZombieBase::InitZombiePrivate();
	isThrowing = false;
	isThrowBoom = false;
	// Starting from the full delay means a fresh zombie cannot throw the moment it finds a target.
	_timeCountDown = timeDelayFire;
}

void ZombieFireAxitController::OnUpdate(const engine::FrameTime &time)
{
	ZombieBase::OnUpdate(time);
	if(isDead || isSpawning)
		return;
	if(!isThrowBoom && _timeCountDown > 0.f)
		_timeCountDown -= time.delta;
}

void ZombieFireAxitController::CheckEnemyFollowPlayer()
{
	// The target handle reads as null once that object's life is over, so it is resolved again at
	// each check.
	const engine::GameObject *target = playerTrans.Live();
	if(!target || !isFollowPlayer || _timeCountDown > 0.f)
		return;
	if(GetDistance(target->GetTransform().Position().XY()) <= rangeTargetAxit)
	{
		// Leaving follow mode also closes the check above, so no second volley starts while this
		// one runs.
		SetFollowPlayer(false);
		StartRoutine("AttackAxit", AttackAxit());
	}
}

// The thrower never attacks in melee: its volley is its attack.
void ZombieFireAxitController::Attack() {}

engine::Routine ZombieFireAxitController::AttackAxit()
{
	isRunning = false;
	isThrowBoom = true;
	_timeCountDown = timeDelayFire;
	// A throw still under way must finish first, since ThrowAxit uses the same flag.
	co_await engine::WaitWhile([this] { return isThrowing; });
	for(int i = 0; i < kThrowsPerVolley; ++i)
	{
		ThrowAxit();
		co_await engine::WaitWhile([this] { return isThrowing; });
	}
	// The delay counts from the end of the volley: OnUpdate leaves the countdown alone until
	// isThrowBoom is cleared below.
	_timeCountDown = timeDelayFire;
	SetFollowPlayer(true);
	isThrowBoom = false;
}

void ZombieFireAxitController::ThrowAxit()
{
	isThrowing = true;
	const engine::GameObject *target = playerTrans.Live();
	if(!target)
	{
		PlayAnimation("idle", true, 1.f);
		// Clearing the flag here lets the routine pass its wait; with the target gone, the
		// remaining throws end the same way and the volley finishes.
		isThrowing = false;
		return;
	}
	// The aim is fixed when the clip starts, so a target that moves before the "attack" event can
	// step out of the way.
	const engine::Vec3 aim = target->GetTransform().Position();
	SetScale(aim.x - Owner().GetTransform().Position().x);
	PlaySound("PoisonZombieAttack");
	bool launched = false;
	engine::TrackEntry *entry = PlayAttackAnimation("attack", 1.f, [this] {
		PlayAnimation("idle", true, 1.f);
		isThrowing = false;
	});
	if(!entry || entry->missing)
	{
		// A rig without the clip still throws, so the volley goes on.
		Launch(aim);
		launched = true;
	}
	if(!launched && entry)
	{
		// The event may fire late, so the thrower is looked up through a handle and must still be
		// alive to launch.
		engine::Handle<ZombieFireAxitController> self = HandleAs<ZombieFireAxitController>();
		entry->onEvent = [self, aim](std::string_view name) {
			if(name != "attack")
				return;
			if(ZombieFireAxitController *zombie = self.Live(); zombie && !zombie->isDead)
				zombie->Launch(aim);
		};
	}
}

void ZombieFireAxitController::Launch(engine::Vec3 to)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec3 from = (posFire ? *posFire : Owner()).GetTransform().Position();
	engine::GameObject *ball = pool->GetObject(NamePrefabPool::AxitFire, from);
	if(!ball)
		return;
	ball->GetTransform().SetRotation(0.f);
	PlaySound("ThrowPoison");
	// The pool burns with the damage of the throw, whatever becomes of the thrower.
	const int64_t launchDame = dame;
	// A handle rather than a pointer, because the pooled ball may be gone by the time the arc
	// ends.
	engine::Handle<AxitFireController> fire;
	if(AxitFireController *controller = ball->GetComponent<AxitFireController>())
		fire = ball->HandleOf(controller);
	engine::TweenOptions options;
	options.onComplete = [fire, launchDame] {
		if(AxitFireController *controller = fire.Live())
			controller->Boom(launchDame);
	};
	engine::Tweens::Jump(*ball, to, kThrowHeight, 1, kThrowSeconds, options);
}

void ZombieFireAxitController::ActionDeadPrivate()
{
	// The routine is stopped before isThrowing is cleared; otherwise it could resume, throw again
	// and set the dead zombie following.
	StopRoutine("AttackAxit");
	isThrowing = false;
	isThrowBoom = false;
	PlaySound("ZombieDie");
	PlayAnimation("die", false, 1.f, InThisLife<ZombieFireAxitController>([](ZombieFireAxitController &zombie) { zombie.FadeOutAndRelease(true, false); }));
	if(characterAnimationControl)
		characterAnimationControl->SetOrderLayer(0);
}

} // namespace game
