/*
 * Leaves pooled objects where a crate broke: a random bool picks the health or speed pickup, and a
 * dust effect joins it.
 */
#include "game/items/WoodBoxBuffController.h"

#include "game/framework/PoolingManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {

constexpr float kDustLinger = 3.f;

} // namespace

void WoodBoxBuffController::OnBreak()
{
	// Both the pickup and the dust come from the pool, so without one the crate leaves nothing.
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	const engine::Vec3 at = Owner().GetTransform().Position();
	const bool health = GetEngine().Random(engine::RandomStreamId::Gameplay).Bool();
	pool->GetObject(health ? NamePrefabPool::BuffHealthItem : NamePrefabPool::BuffSpeedItem, at);
	// Only the dust gets a timed return, after three seconds.
	if(engine::GameObject *dust = pool->GetObject(NamePrefabPool::DustDirtySmoke, at))
		pool->DisableObject(dust, kDustLinger);
}

} // namespace game
