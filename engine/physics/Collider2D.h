#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class PhysicsWorld;
class Rigidbody2D;
struct ColliderBinding;

// One piece of a collider's outline in its object's local space, before the object's
// placement on its body (and any mirroring by negative scale) is applied.
struct ColliderShape {
	enum class Kind { Circle, Box, Polygon, Edge };
	Kind kind = Kind::Circle;
	Vec2 centre;                  // circle and box
	float radius = 0.f;           // circle radius; box edge radius (0 = the world's default skin)
	Vec2 halfSize;                // box
	std::array<Vec2, 8> points{}; // polygon corners or the two ends of an edge
	int count = 0;
};

// Base of the collider components: an outline on the physics layer of its own object,
// riding the nearest Rigidbody2D on its object or an ancestor, or a static body of its
// own (walls). It keeps one id for its whole life, so contacts and query results can be
// keyed and sorted by it; shape, trigger and placement changes rebuild its fixtures at
// once and keep the id. The fixtures exist only while the collider is enabled and its
// object is active; they slide without friction and do not bounce.
class Collider2D : public Component {
public:
	~Collider2D() override;

	// Stable, increasing in creation order; 0 until the collider joins a world.
	uint32_t Id() const { return id; }
	bool IsTrigger() const { return trigger; }
	// On a touching pair this reports Exit of the old kind, then Enter of the new one.
	void SetTrigger(bool on);
	Vec2 Offset() const { return offset; }
	void SetOffset(Vec2 o);

	// The body this collider rides: null when it has a static body of its own.
	Rigidbody2D *AttachedRigidbody() const;
	// The object whose body carries the fixtures (its own object for a static body).
	GameObject *BodyObject() const;
	// Enabled, active in hierarchy and not waiting for destroy: only live colliders
	// take part in contacts and query results.
	bool IsLive() const;

	// Non-finite or non-positive radii and sizes become this.
	static constexpr float kMinExtent = 0.001f;
	static float SafeExtent(float v);

protected:
	explicit Collider2D(Vec2 offset = {});

	// Subclasses call this after changing their outline.
	void ShapeChanged();
	// Log the first refused value or unusable outline of this collider; later ones stay quiet.
	void RefuseNonFinite(const char *what);
	void ReportBadShape(std::string_view why) const;
	// Takes points into target unless one is not finite (then logged and refused whole).
	bool AcceptPoints(std::vector<Vec2> &target, std::vector<Vec2> points, const char *what);
	// The same, copying into target's storage: an outline reset every frame allocates nothing.
	bool CopyPoints(std::vector<Vec2> &target, std::span<const Vec2> points, const char *what);
	virtual void DescribeShapes(std::vector<ColliderShape> &out) const = 0;

	void OnCreate() final;
	void OnEnable() final;
	// Switching a collider off (SetEnabled) takes it out of the world at once and queues
	// Exit for every pair that had its Enter; switching it on over an overlap reports
	// Enter at the next dispatch.
	void EnabledChangedInternal() final;

private:
	friend class PhysicsWorldImpl;

	bool AllFinite(std::span<const Vec2> points, const char *what);

	PhysicsWorld *world = nullptr;
	std::unique_ptr<ColliderBinding> binding;
	uint32_t id = 0;
	bool trigger = false;
	bool nanLogged = false;
	mutable bool shapeLogged = false;
	Vec2 offset;
};

} // namespace engine
