#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class PhysicsWorld;
} // namespace engine

namespace game {

// How an allied machine (turret, drone) finds its target: the zombies on screen within
// range of the eye whose lifted centre no wall hides from it, the nearest to the machine
// taken. The buffers are the machine's own, made with it.
class SupportSight {
public:
	struct Buffers {
		std::vector<engine::Collider2D *> &colliders;
		std::vector<engine::Handle<engine::GameObject>> &found; // every zombie seen, once each
	};

	// Null when nothing is seen; `own` is the point distances are measured from.
	static engine::GameObject *Nearest(const engine::PhysicsWorld &physics, engine::Vec2 eye, engine::Vec2 own,
		float range, engine::LayerMask enemies, engine::LayerMask walls, float aimLift, Buffers buffers);
};

} // namespace game
