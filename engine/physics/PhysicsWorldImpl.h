#pragma once

// Private to engine/physics: the Box2D side of the physics world. Only .cpp files of
// this folder include it, so no Box2D type reaches another module.

#include "engine/core/BlockArena.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRouter.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TouchingContacts.h"
#include "engine/scene/Transform.h"

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class PhysicsWorld;
class PhysicsWorldImpl;

// The engine's physics world for a physics component, logged once when there is none.
PhysicsWorld *FindPhysicsWorld(Component &component);

// What the physics world keeps for one object that has physics components: the body
// it hosts (from its Rigidbody2D, or a static body for its own colliders), its
// colliders and the colliders riding its body. It listens to the object's transform,
// so writes there (and moves of ancestors) teleport the body and recheck the placement
// of the colliders. Lives until the object is destroyed.
struct PhysicsNode final : TransformListener {
	ENGINE_BLOCK_ARENA_ALLOCATED

	PhysicsNode(PhysicsWorldImpl &impl, GameObject &object) : impl(impl), object(object) {}
	void OnTransformWritten(TransformWrite what) override;

	PhysicsWorldImpl &impl;
	GameObject &object;
	b2Body *body = nullptr;
	Rigidbody2D *rigidbody = nullptr;     // null: the body is a static one for this object's colliders
	std::vector<Collider2D *> colliders;  // on this object
	std::vector<Collider2D *> riders;     // whose fixtures are on this body
	bool dirty = false;
	// Out of the world while its object is inactive: a pooled crowd's thousands of idle
	// bodies would otherwise be walked by every step. Made again when the object returns.
	bool parked = false;
	size_t moverIndex = kNotMoving;  // place in the world's list of nodes with a Rigidbody2D
	static constexpr size_t kNotMoving = static_cast<size_t>(-1);
	// The rotation last given to or read from the body in both units, so that an
	// unchanged angle is written back exactly.
	float lastDegrees = 0.f;
	float lastRadians = 0.f;
};

// A collider's place in the world: its object's node, the node whose body carries
// its fixtures, and the placement of its object's local space in that body's space
// when the fixtures were built.
struct ColliderBinding {
	ENGINE_BLOCK_ARENA_ALLOCATED

	PhysicsNode *own = nullptr;
	PhysicsNode *bodyNode = nullptr;
	std::vector<b2Fixture *> fixtures;
	Affine2D placement;
	int appliedLayer = 0;
	bool built = false;          // fixtures made for a live collider (possibly none for a bad outline)
	bool checkQueued = false;
};

// The b2World and everything around it: nodes, the collider id table, the collision
// matrix, the touching set and the per-step passes. Owned by PhysicsWorld.
class PhysicsWorldImpl {
public:
	PhysicsWorldImpl();
	~PhysicsWorldImpl();
	PhysicsWorldImpl(const PhysicsWorldImpl &) = delete;
	PhysicsWorldImpl &operator=(const PhysicsWorldImpl &) = delete;

	void RegisterRigidbody(Rigidbody2D &rb);
	void RigidbodyEnabled(Rigidbody2D &rb);
	// Pushes mass, damping, type, rotation lock and bullet flag to the body.
	void ApplyBodySettings(Rigidbody2D &rb);
	void ApplyMass(PhysicsNode &node);

	void RegisterCollider(Collider2D &c);
	// Builds or removes the fixtures so that they exist exactly while the collider is live.
	void ReconcileCollider(Collider2D &c);
	void RebuildCollider(Collider2D &c);
	void TriggerChanged(Collider2D &c);
	// The collider a fixture belongs to.
	static Collider2D *ColliderOf(b2Fixture &fixture)
	{
		return reinterpret_cast<Collider2D *>(fixture.GetUserData().pointer);
	}

	// Teleports written bodies and rechecks moved colliders; before each step and query.
	void Sync();
	void TeleportIfDirty(PhysicsNode &node);
	void Step(float delta);
	void ObjectDeactivated(GameObject &object);
	// Refilters the object's built colliders for its new layer.
	void LayerChanged(GameObject &object);
	void ObjectDestroyed(GameObject &object);

	void SetLayerCollision(int a, int b, bool on);
	bool LayerCollision(int a, int b) const;
	uint16_t LayerMaskBits(int layer) const { return masks[static_cast<size_t>(layer)]; }
	void SetCollisionEvents(int a, int b, bool report);
	bool CollisionEvents(int a, int b) const { return (eventMasks[static_cast<size_t>(a)] & (1u << b)) != 0; }

	void QueueCheck(Collider2D &c);
	void MarkDirty(PhysicsNode &node);

	b2World world;
	ContactRouter router;
	size_t BodyCount() const { return static_cast<size_t>(world.GetBodyCount()); }

private:
	PhysicsNode *NodeOf(const GameObject &object) const;
	PhysicsNode *EnsureNode(GameObject &object);
	// The node whose body the collider rides and its object's placement in that body.
	PhysicsNode *Locate(const Collider2D &c, Affine2D &placement) const;
	void MoveToBody(Collider2D &c, PhysicsNode *bodyNode);
	// Places the body at the node's object, enabled when the object is active.
	void CreateBody(PhysicsNode &node, b2BodyDef &def);
	void EnsureStaticBody(PhysicsNode &node);
	void EnableBody(PhysicsNode &node);
	// Takes the body of an inactive object with no fixtures left out of the world.
	void ParkIfIdle(PhysicsNode &node);
	// Makes a parked node's body again, from its Rigidbody2D's settings (or static).
	void Unpark(PhysicsNode &node);
	void AddMover(PhysicsNode &node);
	void RemoveMover(PhysicsNode &node);
	void BuildFixtures(Collider2D &c);
	void DestroyFixtures(Collider2D &c);
	// Out of the touching set (Exits queued) and out of the world.
	void TakeOut(Collider2D &c);
	void CheckPlacement(Collider2D &c);
	void WriteBack();
	void CollectTouching();
	b2Filter FilterFor(int layer) const;
	void AddShape(Collider2D &c, b2Body &body, const ColliderShape &shape, const Affine2D &placement);
	void Teleport(PhysicsNode &node);

	std::array<uint16_t, 16> masks;
	std::array<uint16_t, 16> eventMasks;   // per layer, the layers whose collisions it reports
	TouchingContacts touchingContacts{eventMasks};
	std::vector<std::unique_ptr<PhysicsNode>> nodes;
	std::vector<PhysicsNode *> movers;                     // nodes with a Rigidbody2D and a body
	std::vector<PhysicsNode *> parkBeforeStep;             // bodies made for inactive objects
	std::vector<std::pair<uint32_t, Collider2D *>> colliders; // sorted by id
	std::vector<PhysicsNode *> dirtyNodes;
	std::vector<Collider2D *> checkQueue;
	std::vector<Collider2D *> checkBatch;
	std::vector<ColliderShape> shapeScratch;
	std::vector<Collider2D *> subtreeScratch;
	uint32_t nextColliderId = 1;
};

} // namespace engine
