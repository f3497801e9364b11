/*
 * Layers a looping wing clip over the body's clips for the whole life of the boss, starting it in
 * InitZombiePrivate and clearing it in BeforeDie. Each attack draws one of two clips and hands
 * over to EndBossAttack when it ends.
 */
#include "game/enemies/Boss12ZombieController.h"

#include "engine/scene/GameObject.h"
#include "game/framework/PoolingManager.h"
#include "game/squad/CharacterAnimationController.h"

namespace game {

namespace {

// The burst goes back to the pool with the boss, when its shadow has faded.
constexpr float kBurstSeconds = 1.f;
constexpr float kBurstHeight = 2.f;

} // namespace

void Boss12ZombieController::InitZombiePrivate()
{
	ZombieBase::InitZombiePrivate();
	if(characterAnimationControl)
		characterAnimationControl->AddAnimation(wingAnimationReference, true, kWingTrack, 1.f);
}

void Boss12ZombieController::Attack()
{
	ZombieBase::Attack();
	PlaySound("Boss1ZombieAttack1");
	PlayAttackAnimation(DrawAttackName(), 1.f, [this] { EndBossAttack(); });
}

void Boss12ZombieController::BeforeDie()
{
	// Runs before "die" starts, so the wings don't go on beating over the death clip.
	if(characterAnimationControl)
		characterAnimationControl->ClearTrackAdd();
}

void Boss12ZombieController::OnDieEnded()
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec3 here = Owner().GetTransform().Position();
	// A boss at y = 1 gets its burst at y = 3.
	if(engine::GameObject *burst = pool->GetObject(NamePrefabPool::BossHitGreen, {here.x, here.y + kBurstHeight, here.z}))
		pool->DisableObject(burst, kBurstSeconds);
}

} // namespace game
