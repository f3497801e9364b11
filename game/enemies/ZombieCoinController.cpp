/*
 * Sets a zombie wandering instead of hunting, swaps the base reactions to win, lose and revive for
 * its own, and overrides the coin drops. SpawnCoinDead ends in SpawnCoin, so the death burst also
 * consists of coins that pay nothing. Death has no clip of its own: idle plays once, the fade is
 * requested straight away, and the room is told of a bonus kill.
 */
#include "game/enemies/ZombieCoinController.h"

#include "engine/scene/GameObject.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterAnimationController.h"

namespace game {

void ZombieCoinController::OnCreate()
{
	CreateCommon();
	EventDispatcher &bus = EventDispatcher::I();
	bus.ListenForLife(*this, EventID::Win, [this](const void *, const std::any &) {
		if(!isDead)
			SetMoveToGroundSpawn();
	});
	bus.ListenForLife(*this, EventID::Lose, [this](const void *, const std::any &) {
		if(!isDead)
			SetMoveRandom();
	});
	bus.ListenForLife(*this, EventID::PlayerRevive, [this](const void *, const std::any &) {
		if(!isDead)
			InitZombiePrivate();
	});
}

void ZombieCoinController::InitZombie()
{
	// The base step goes first so that the settings below have the last word.
	ZombieBase::InitZombie();
	canFindPlayer = false;
	SetFollowPlayer(false);
	RefreshAgentSpeed();
	SetMoveRandom();
}

void ZombieCoinController::Attack()
{
	ZombieBase::Attack();
	PlaySound("CoinZombieAttack");
	PlayAttackAnimation("attack", attackSpeed, [this] {
		// This end also runs when another clip replaces the attack, so a dead zombie must stop
		// here.
		if(isDead)
			return;
		PlayAnimation("idle", true, 1.f);
		Invoke("DelayFollowPlayer", kFollowAfterAttack, [this] { DelayFollowPlayer(); });
	});
}

void ZombieCoinController::SpawnCoin(int32_t min, int32_t max)
{
	if(isIdleZombieInHome)
		return;
	const int32_t n = RandomRange(min, max);
	// These coins are the show of the bonus level: picking them up pays nothing.
	for(int32_t i = 0; i < n; ++i)
		DropCoin(false, false);
}

void ZombieCoinController::SpawnCoinDead()
{
	if(isIdleZombieInHome)
		return;
	// A coinPercentage of 30 gives 0.3: a draw of 0.25 goes on to the burst, 0.5 drops nothing.
	if(RandomValue() > info.coinPercentage / 100.f)
		return;
	if(PoolingManager *pool = PoolingManager::TryGet())
	{
		const engine::Vec3 here = Owner().GetTransform().Position();
		if(engine::GameObject *blast = pool->GetObject(NamePrefabPool::CoinBlast, {here.x, here.y + 1.f, here.z}))
			pool->DisableObject(blast, kCoinBlastSeconds);
	}
	// The upper bound is exclusive, so this drops exactly two coins.
	SpawnCoin(2, 3);
}

void ZombieCoinController::ActionDeadPrivate()
{
	if(!isIdleZombieInHome)
	{
		AddAchievementProgress("12", 1);
		AddAchievementProgress("03", 1);
	}
	PlaySound("ZombieDie");
	PlayAnimation("idle", false, 1.f);
	FadeOutAndRelease(true, true);
}

} // namespace game
