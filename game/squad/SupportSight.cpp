/*
 * Finds a target with one circle query, then filters the colliders in turn: living and seen, not
 * behind a wall, not already counted. The nearest is tracked along the way, so nothing is sorted.
 */
#include "game/squad/SupportSight.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/squad/ShotTarget.h"

#include <algorithm>

namespace game {

engine::GameObject *SupportSight::Nearest(const engine::PhysicsWorld &physics, engine::Vec2 eye, engine::Vec2 own,
	float range, engine::LayerMask enemies, engine::LayerMask walls, float aimLift, Buffers buffers)
{
	// Buffers is passed by value but holds references, so the caller's own vectors are filled.
	buffers.found.clear();
	physics.OverlapCircle(eye, std::max(range, engine::Collider2D::kMinExtent), enemies, false, buffers.colliders);
	engine::GameObject *best = nullptr;
	float bestDistance = 0.f;
	for(engine::Collider2D *collider : buffers.colliders)
	{
		ShotTarget *zombie = ShotTarget::Of(collider);
		if(!zombie || zombie->IsDead() || !zombie->IsSeen())
			continue;
		engine::GameObject &object = zombie->TargetObject();
		const engine::Vec2 at = object.GetTransform().Position().XY();
		if(physics.Linecast(eye, at + engine::Vec2{0.f, aimLift}, walls, false))
			continue;
		const engine::Handle<engine::GameObject> handle = object.GetHandle();
		// A zombie with several colliders turns up once for each of them; its handle is recorded
		// only the first time.
		if(std::find(buffers.found.begin(), buffers.found.end(), handle) != buffers.found.end())
			continue;
		buffers.found.push_back(handle);
		// Measured from own, not from the eye used for range and sight. On equal distances the
		// earlier one stays.
		const float distance = (at - own).Length();
		if(!best || distance < bestDistance)
		{
			best = &object;
			bestDistance = distance;
		}
	}
	return best;
}

} // namespace game
