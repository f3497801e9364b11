/*
 * Checks collider settings and passes accepted changes on to the physics world that OnCreate looks
 * up. While world is null, setters only store their values and nothing is rebuilt. The body and
 * liveness queries go through the binding and give null or false without one.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider2D::Collider2D(Vec2 o)
{
	if(o.IsFinite())
		offset = o;
	else
		RefuseNonFinite("offset");
}

// Defined here, where ColliderBinding is a complete type, because the unique_ptr member must be
// able to delete it.
Collider2D::~Collider2D() = default;

float Collider2D::SafeExtent(float v)
{
	// NaN, infinity, 0 and -2 all give 0.001, and so does 0.0004; 0.5 passes unchanged.
	return std::isfinite(v) && v > 0.f ? std::max(v, kMinExtent) : kMinExtent;
}

bool Collider2D::AcceptPoints(std::vector<Vec2> &target, std::vector<Vec2> points, const char *what)
{
	if(!AllFinite(points, what))
		return false;
	// Reached only after every point passed, so a refused call leaves the old outline whole.
	target = std::move(points);
	return true;
}

bool Collider2D::CopyPoints(std::vector<Vec2> &target, std::span<const Vec2> points, const char *what)
{
	if(!AllFinite(points, what))
		return false;
	// Assigning a vector its own elements is not allowed; they are already in place.
	if(points.data() != target.data())
		target.assign(points.begin(), points.end());
	return true;
}

bool Collider2D::AllFinite(std::span<const Vec2> points, const char *what)
{
	if(std::all_of(points.begin(), points.end(), [](Vec2 p) { return p.IsFinite(); }))
		return true;
	RefuseNonFinite(what);
	return false;
}

void Collider2D::RefuseNonFinite(const char *what)
{
	if(nanLogged)
		return;
	// One flag serves every kind of value: after a refused offset, refused points are not logged
	// either.
	nanLogged = true;
	Log::Warning(std::string("collider refused a non-finite ") + what);
}

void Collider2D::ReportBadShape(std::string_view why) const
{
	if(shapeLogged)
		return;
	// The flag is mutable so that a const method such as DescribeShapes can report.
	shapeLogged = true;
	Log::Warning("collider on " + std::string(Owner().Name()) + " has no fixture: " + std::string(why));
}

void Collider2D::OnCreate()
{
	world = FindPhysicsWorld(*this);
	if(world)
		world->impl->RegisterCollider(*this);
}

void Collider2D::OnEnable()
{
	if(world)
		world->impl->ReconcileCollider(*this);
}

void Collider2D::EnabledChangedInternal()
{
	if(world)
		world->impl->ReconcileCollider(*this);
}

void Collider2D::SetTrigger(bool on)
{
	// Setting the same value again must not reach the world, where a change makes touching pairs
	// exit and enter anew.
	if(trigger == on)
		return;
	trigger = on;
	if(world)
		world->impl->TriggerChanged(*this);
}

void Collider2D::SetOffset(Vec2 o)
{
	if(!o.IsFinite())
	{
		RefuseNonFinite("offset");
		return;
	}
	offset = o;
	ShapeChanged();
}

void Collider2D::ShapeChanged()
{
	if(world)
		world->impl->RebuildCollider(*this);
}

Rigidbody2D *Collider2D::AttachedRigidbody() const
{
	return binding && binding->bodyNode ? binding->bodyNode->rigidbody : nullptr;
}

GameObject *Collider2D::BodyObject() const
{
	return binding && binding->bodyNode ? &binding->bodyNode->object : nullptr;
}

bool Collider2D::IsLive() const
{
	return binding && Enabled() && Owner().ActiveInHierarchy() && !Owner().IsPendingDestroy();
}

} // namespace engine
