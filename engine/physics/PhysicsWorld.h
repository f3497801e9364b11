#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/EngineSystem.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class PhysicsWorldImpl;

// The closest hit of a ray or segment. Pointers stay valid to the end of the frame.
struct RayHit {
	Collider2D *collider = nullptr;
	Vec2 point;
	Vec2 normal;
	float distance = 0.f;
};

// The engine's 2D physics: one per engine, zero gravity. In each fixed step it
// teleports bodies whose transforms were written, steps the world, writes awake
// bodies back to their transforms and then delivers contact hooks (no game code runs
// inside the world step, so handlers may change bodies and colliders freely). Exits
// queued by colliders that went away are delivered at the next dispatch or at the end
// of the frame, and always before a destroyed collider's memory goes. Layers collide
// as the collision matrix says (all pairs by default). Queries see only live colliders
// and return their results sorted by collider id.
class PhysicsWorld final : public EngineSystem {
public:
	PhysicsWorld();
	~PhysicsWorld() override;
	PhysicsWorld(const PhysicsWorld &) = delete;
	PhysicsWorld &operator=(const PhysicsWorld &) = delete;

	void OnPhase(FramePhase phase, const FrameTime &time) override;
	void OnObjectDeactivated(GameObject &object) override;
	void OnLayerChanged(GameObject &object) override;
	void OnObjectDestroyed(GameObject &object) override;

	// Symmetric. An index outside 0..15 is a programmer error; an unknown name is logged.
	void SetLayerCollision(int a, int b, bool collide);
	void SetLayerCollision(std::string_view a, std::string_view b, bool collide);
	bool GetLayerCollision(int a, int b) const;
	// The layers that the given layer collides with (its row of the matrix).
	LayerMask CollisionMask(int layer) const;
	// Whether two layers that collide also report their collisions to components (on by
	// default; symmetric). Bodies of a crowd that push each other about with no one
	// listening are thousands of pairs a step; triggers always report.
	void SetCollisionEvents(std::string_view a, std::string_view b, bool report);
	bool GetCollisionEvents(int a, int b) const;

	// Colliders overlapping the disc, once each, sorted by id. The out form clears and
	// fills the caller's buffer, so nested queries use buffers of their own.
	void OverlapCircle(Vec2 centre, float radius, LayerMask mask, bool includeTriggers,
		std::vector<Collider2D *> &out) const;
	std::vector<Collider2D *> OverlapCircle(Vec2 centre, float radius, LayerMask mask, bool includeTriggers) const;
	void OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask, bool includeTriggers,
		std::vector<Collider2D *> &out) const;
	std::vector<Collider2D *> OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask,
		bool includeTriggers) const;
	// The overlapping collider whose object is nearest the centre (ties: the lower id).
	Collider2D *OverlapCircleNearest(Vec2 centre, float radius, LayerMask mask, bool includeTriggers) const;
	// The closest hit along direction within maxDistance. A direction or length below
	// 1e-6, maxDistance <= 0 or a non-finite argument is no hit; a ray starting inside
	// a collider does not hit that collider.
	std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask,
		bool includeTriggers) const;
	std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask mask, bool includeTriggers) const;

	size_t BodyCount() const;
	size_t TouchingPairCount() const;

private:
	friend class Collider2D;
	friend class Rigidbody2D;

	std::unique_ptr<PhysicsWorldImpl> impl;
};

// The objects of the colliders, each once, in list order (area damage hits an object once).
std::vector<GameObject *> UniqueObjects(const std::vector<Collider2D *> &colliders);
void UniqueObjects(const std::vector<Collider2D *> &colliders, std::vector<GameObject *> &out);

} // namespace engine
