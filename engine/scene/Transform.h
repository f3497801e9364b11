#pragma once

#include "engine/core/Vec.h"

#include <cstdint>

#include <vector>

namespace engine {

class GameObject;

// A 2D affine map: world = M * local. Used to compose transforms down the tree.
struct Affine2D {
	float a = 1.f, b = 0.f, c = 0.f, d = 1.f;  // linear part, column-major: x' = a x + c y
	float tx = 0.f, ty = 0.f;

	static Affine2D FromTRS(Vec2 position, float rotationDegrees, Vec2 scale);
	Affine2D operator*(const Affine2D &o) const;
	Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
	Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
	Affine2D Inverse() const;
};

// Told when a transform is written by anything but physics (bodies teleport).
// What moved a transform: its own local values, an ancestor's, or an ancestor's physics
// body in the step (what rides that body stays where it was on it). Moves by a body reach
// only listeners that watch them (Transform::WatchCarriedMoves): a crowd's bodies carry
// many child objects each step, and almost none of them care.
enum class TransformWrite : uint8_t { Own, Ancestor, CarriedByBody };

class TransformListener {
public:
	virtual ~TransformListener() = default;
	virtual void OnTransformWritten(TransformWrite what) = 0;
};

// Position (x, y, z; z is kept and never sorts), rotation in degrees about z and scale
// (negative x = facing left) relative to the parent, plus the ordered children. The
// child order is the UI draw order. Part of every GameObject.
class Transform {
public:
	explicit Transform(GameObject &owner) : owner(owner) {}
	Transform(const Transform &) = delete;
	Transform &operator=(const Transform &) = delete;

	GameObject &Owner() const { return owner; }

	Vec3 LocalPosition() const { return localPosition; }
	void SetLocalPosition(Vec3 p);
	float LocalRotation() const { return localRotation; }
	void SetLocalRotation(float degrees);
	Vec2 LocalScale() const { return localScale; }
	void SetLocalScale(Vec2 s);

	Vec3 Position() const { return parent ? ParentedPosition() : localPosition; }   // world
	void SetPosition(Vec3 world);
	void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
	float Rotation() const;           // world, degrees
	void SetRotation(float worldDegrees);
	Vec2 LossyScale() const;

	Affine2D LocalToWorld() const;
	Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
	Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
	Vec2 TransformDirection(Vec2 local) const;
	// The local x axis in world space: the launch direction of a muzzle.
	Vec2 Right() const;

	Transform *Parent() const { return parent; }
	// Reparents the owning object (as GameObject::SetParent, which keeps the scene's list
	// of roots and the activation state right); keepWorld keeps the world position,
	// rotation and scale.
	void SetParent(Transform *newParent, bool keepWorld = true);
	// Local position 0, rotation 0, scale 1 under parent (muzzle flashes).
	void AttachAtOrigin(Transform &newParent);
	const std::vector<Transform *> &Children() const { return children; }
	// Room for this many children, made now: a pooled object parented here in play (a
	// muzzle's flashes) then allocates nothing.
	void ReserveChildren(size_t count) { children.reserve(count); }
	int SiblingIndex() const;
	void SetSiblingIndex(int index);
	void SetAsLastSibling();
	void SetAsFirstSibling();
	bool IsChildOf(const Transform &ancestor) const;
	// Grows with every reparenting anywhere, so answers that depend on an object's
	// ancestors can be kept until the tree changes. Code that changes what an ancestor
	// means to such an answer (a canvas coming or going) bumps it too.
	static uint64_t HierarchyEpoch() { return hierarchyEpoch; }
	static void BumpHierarchyEpoch() { ++hierarchyEpoch; }

	// Physics writes body results back without marking the body for a teleport.
	void SetFromPhysics(Vec2 worldPosition, float worldRotation);
	void SetListener(TransformListener *l) { listener = l; }
	TransformListener *Listener() const { return listener; }
	// Whether the listener is also told when an ancestor's body carries this transform.
	void WatchCarriedMoves(bool watch);

private:
	Vec3 ParentedPosition() const;
	friend class GameObject;
	friend class Scene;

	// The tree edit alone, for the scene and its objects, which keep the rest in order.
	void Reparent(Transform *newParent, bool keepWorld);
	void Written(TransformWrite what = TransformWrite::Own);
	// An ancestor's body moved this transform: marks the subtree's world matrices and tells
	// the watchers below. A subtree already marked and without watchers is left alone.
	void CarriedMove();
	void CountWatchersUp(int delta);
	void DetachFromParent();

	GameObject &owner;
	Vec3 localPosition;
	float localRotation = 0.f;
	Vec2 localScale{1.f, 1.f};
	Transform *parent = nullptr;
	std::vector<Transform *> children;
	TransformListener *listener = nullptr;
	bool watchesCarried = false;
	int carriedWatchersBelow = 0;   // this transform and its descendants that watch carried moves
	// The world matrix as last computed; every write marks this transform and all below
	// it, so a read walks up only past what changed.
	mutable Affine2D worldCache;
	mutable bool worldDirty = true;
	// Every transform below is marked (none was read since): set by a body's write-back,
	// cleared when a child computes its matrix.
	bool belowMarked = false;
	static inline uint64_t hierarchyEpoch = 1;
};

} // namespace engine
