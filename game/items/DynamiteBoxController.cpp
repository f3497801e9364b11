/*
 * Turns the breaking of a barrel into an area blast: the colliders in range go to
 * ItemLevelLinks::BlastCollider, which picks the damage by tag, and a pooled fire and a camera
 * shake follow.
 */
#include "game/items/DynamiteBoxController.h"

#include "game/framework/PoolingManager.h"
#include "game/items/ItemLevelLinks.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace game {

namespace {

constexpr float kFireLinger = 3.f;

} // namespace

void DynamiteBoxController::OnBreak()
{
	Detonate();
}

void DynamiteBoxController::Detonate()
{
	// A mask that is already set is kept; only an empty one gets the default.
	if(detectLayermask.IsEmpty())
		detectLayermask = engine::LayerMask::Of({"Character"});
	const engine::Vec3 at = Owner().GetTransform().Position();
	// Without a physics world nobody is hurt, but the fire and the shake still happen.
	if(auto *physics = GetEngine().FindSystem<engine::PhysicsWorld>())
	{
		// An owned list: a barrel set off here runs its own query while this one is walked.
		const std::vector<engine::Collider2D *> inRange = physics->OverlapCircle(at.XY(), radius, detectLayermask, false);
		for(engine::Collider2D *collider : inRange)
			ItemLevelLinks::BlastCollider(collider, dame, true, true);
	}
	if(PoolingManager *pool = PoolingManager::TryGet())
		if(engine::GameObject *fire = pool->GetObject(NamePrefabPool::ExplosionFire, at))
			pool->DisableObject(fire, kFireLinger);
	ItemLevelLinks::ShakeCamera(*this);
}

} // namespace game
