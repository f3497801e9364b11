/*
 * Passes frame phases, scene events and layer settings on to the implementation, and answers
 * overlap and ray queries itself. A query refuses unusable arguments first, then calls Sync so
 * that transforms written since the last step reach their bodies, and only then hands Box2D a
 * callback object. The callbacks share one filter, Accepts, and settle order and ties by collider
 * id, because Box2D reports fixtures in no useful order.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tags.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

// Applied to the direction and again to the finished ray, since Box2D asserts on a ray of zero
// length.
constexpr float kMinCastLength = 1e-6f;

// The assert's own value is returned, so callers also use it to keep a bad index away from the
// shifts and table lookups behind them.
bool ValidLayer(int layer)
{
	return ENGINE_ASSERT(layer >= 0 && layer < Layers::kCount, "physics layer index out of range");
}

// The layer is read from the owner, not from the fixture's filter, so the collision matrix has no
// say in what a query finds.
bool Accepts(const Collider2D *c, LayerMask mask, bool includeTriggers)
{
	return c && c->IsLive() && mask.Contains(c->Owner().Layer()) && (includeTriggers || !c->IsTrigger());
}

// Collects the live colliders whose fixtures overlap a query shape.
class OverlapCollector : public b2QueryCallback {
public:
	OverlapCollector(const PhysicsWorldImpl &impl, const b2Shape &shape, LayerMask mask, bool includeTriggers)
		: impl(impl), shape(shape), mask(mask), includeTriggers(includeTriggers)
	{
		// Query shapes are built in world coordinates, so they need no placement of their own.
		transform.SetIdentity();
	}

	// Box2D calls this for fixtures whose bounding boxes meet the query's box, which is only a
	// rough match; the exact shape test is made here. Every path returns true because false would
	// end the whole query.
	bool ReportFixture(b2Fixture *fixture) override
	{
		Collider2D *c = PhysicsWorldImpl::ColliderOf(*fixture);
		if(!Accepts(c, mask, includeTriggers))
			return true;
		const b2Shape *other = fixture->GetShape();
		for(int32 child = 0; child < other->GetChildCount(); ++child)
			if(b2TestOverlap(&shape, 0, other, child, transform, fixture->GetBody()->GetTransform()))
			{
				Found(*c);
				// One touching child is enough to count the fixture.
				break;
			}
		return true;
	}

	void Run()
	{
		b2AABB box;
		shape.ComputeAABB(&box, transform, 0);
		impl.world.QueryAABB(this, box);
	}

protected:
	// Called once per reported fixture that overlaps, so a collider made of several fixtures can
	// arrive several times. Implementations must cope with repeats.
	virtual void Found(Collider2D &c) = 0;

	const PhysicsWorldImpl &impl;
	const b2Shape &shape;
	b2Transform transform;
	LayerMask mask;
	bool includeTriggers;
};

class OverlapList final : public OverlapCollector {
public:
	OverlapList(const PhysicsWorldImpl &impl, const b2Shape &shape, LayerMask mask, bool includeTriggers,
		std::vector<Collider2D *> &out)
		: OverlapCollector(impl, shape, mask, includeTriggers), out(out) {}

	// Must follow Run. Sorting brings repeats together, which std::unique relies on: ids 7, 3, 7
	// become 3, 7, 7 and then 3, 7.
	void Finish()
	{
		std::sort(out.begin(), out.end(), [](const Collider2D *x, const Collider2D *y) { return x->Id() < y->Id(); });
		out.erase(std::unique(out.begin(), out.end()), out.end());
	}

private:
	void Found(Collider2D &c) override { out.push_back(&c); }

	std::vector<Collider2D *> &out;
};

class OverlapNearest final : public OverlapCollector {
public:
	OverlapNearest(const PhysicsWorldImpl &impl, const b2Shape &shape, LayerMask mask, bool includeTriggers,
		Vec2 centre)
		: OverlapCollector(impl, shape, mask, includeTriggers), centre(centre) {}

	Collider2D *best = nullptr;

private:
	void Found(Collider2D &c) override
	{
		// Distance goes to the object's position, not to the nearest point of its shape. A repeat
		// of the current best has equal distance and equal id, so it changes nothing.
		const float d = (c.Owner().GetTransform().Position().XY() - centre).LengthSquared();
		if(!best || d < bestDistance || (d == bestDistance && c.Id() < best->Id()))
		{
			best = &c;
			bestDistance = d;
		}
	}

	Vec2 centre;
	float bestDistance = 0.f;
};

class ClosestRay final : public b2RayCastCallback {
public:
	ClosestRay(const PhysicsWorldImpl &impl, LayerMask mask, bool includeTriggers)
		: impl(impl), mask(mask), includeTriggers(includeTriggers) {}

	float ReportFixture(b2Fixture *fixture, const b2Vec2 &point, const b2Vec2 &normal, float fraction) override
	{
		Collider2D *c = PhysicsWorldImpl::ColliderOf(*fixture);
		// Minus one makes Box2D ignore this fixture and go on with the ray at its present length;
		// zero would end the cast.
		if(!Accepts(c, mask, includeTriggers))
			return -1.f;
		if(!hit.collider || fraction < bestFraction || (fraction == bestFraction && c->Id() < hit.collider->Id()))
		{
			hit.collider = c;
			hit.point = {point.x, point.y};
			hit.normal = {normal.x, normal.y};
			bestFraction = fraction;
		}
		// Clipping at the hit keeps later, farther fixtures out; equal ones still report.
		return fraction;
	}

	RayHit hit;
	// Share of the way from the ray's start to its end, turned into a distance by Raycast.
	float bestFraction = 1.f;

private:
	const PhysicsWorldImpl &impl;
	LayerMask mask;
	bool includeTriggers;
};

b2CircleShape QueryCircle(Vec2 centre, float radius)
{
	b2CircleShape circle;
	circle.m_p.Set(centre.x, centre.y);
	circle.m_radius = radius;
	return circle;
}

b2PolygonShape QueryBox(Vec2 centre, Vec2 size, float angleDegrees)
{
	b2PolygonShape box;
	// SetAsBox takes half extents and radians: a 4 by 2 box turned 90 degrees passes 2, 1 and
	// about 1.571.
	box.SetAsBox(Collider2D::SafeExtent(size.x) * 0.5f, Collider2D::SafeExtent(size.y) * 0.5f,
		b2Vec2(centre.x, centre.y), angleDegrees * std::numbers::pi_v<float> / 180.f);
	// Exactly the box asked for, without the skin Box2D gives polygons.
	box.m_radius = 0.f;
	return box;
}

} // namespace

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<PhysicsWorldImpl>()) {}

// Defined here because unique_ptr needs the complete PhysicsWorldImpl to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhase(FramePhase phase, const FrameTime &time)
{
	if(phase == FramePhase::Physics)
		impl->Step(time.delta);
	else if(phase == FramePhase::EndFrame)
		impl->router.DeliverQueuedExits();
}

void PhysicsWorld::OnObjectDeactivated(GameObject &object) { impl->ObjectDeactivated(object); }
void PhysicsWorld::OnLayerChanged(GameObject &object) { impl->LayerChanged(object); }

void PhysicsWorld::OnObjectDestroyed(GameObject &object) { impl->ObjectDestroyed(object); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide)
{
	if(ValidLayer(a) && ValidLayer(b))
		impl->SetLayerCollision(a, b, collide);
}

void PhysicsWorld::SetLayerCollision(std::string_view a, std::string_view b, bool collide)
{
	const int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
	// Both names must resolve before anything changes, as the matrix writes a bit in the row of
	// each layer.
	if(la >= 0 && lb >= 0)
		impl->SetLayerCollision(la, lb, collide);
}

void PhysicsWorld::SetCollisionEvents(std::string_view a, std::string_view b, bool report)
{
	const int la = Layers::NameToLayer(a), lb = Layers::NameToLayer(b);
	if(la < 0 || lb < 0)
	{
		// If both names are unknown, only the first is logged.
		Log::Error("collision events: unknown layer \"" + std::string(la < 0 ? a : b) + "\"");
		return;
	}
	impl->SetCollisionEvents(la, lb, report);
}

bool PhysicsWorld::GetCollisionEvents(int a, int b) const
{
	return ValidLayer(a) && ValidLayer(b) && impl->CollisionEvents(a, b);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const
{
	return ValidLayer(a) && ValidLayer(b) && impl->LayerCollision(a, b);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const
{
	return ValidLayer(layer) ? LayerMask(impl->LayerMaskBits(layer)) : LayerMask();
}

void PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask, bool includeTriggers,
	std::vector<Collider2D *> &out) const
{
	// Cleared before the checks, so a refused query leaves an empty list rather than the results
	// of an earlier one.
	out.clear();
	if(!centre.IsFinite() || !std::isfinite(radius) || radius <= 0.f || mask.IsEmpty())
		return;
	impl->Sync();
	const b2CircleShape circle = QueryCircle(centre, radius);
	OverlapList query(*impl, circle, mask, includeTriggers, out);
	query.Run();
	query.Finish();
}

std::vector<Collider2D *> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask,
	bool includeTriggers) const
{
	std::vector<Collider2D *> out;
	OverlapCircle(centre, radius, mask, includeTriggers, out);
	return out;
}

void PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask, bool includeTriggers,
	std::vector<Collider2D *> &out) const
{
	out.clear();
	// A zero or negative size is not refused here, unlike a radius; QueryBox puts each side
	// through SafeExtent.
	if(!centre.IsFinite() || !size.IsFinite() || !std::isfinite(angleDegrees) || mask.IsEmpty())
		return;
	impl->Sync();
	const b2PolygonShape box = QueryBox(centre, size, angleDegrees);
	OverlapList query(*impl, box, mask, includeTriggers, out);
	query.Run();
	query.Finish();
}

std::vector<Collider2D *> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size, float angleDegrees, LayerMask mask,
	bool includeTriggers) const
{
	std::vector<Collider2D *> out;
	OverlapBox(centre, size, angleDegrees, mask, includeTriggers, out);
	return out;
}

Collider2D *PhysicsWorld::OverlapCircleNearest(Vec2 centre, float radius, LayerMask mask, bool includeTriggers) const
{
	if(!centre.IsFinite() || !std::isfinite(radius) || radius <= 0.f || mask.IsEmpty())
		return nullptr;
	impl->Sync();
	const b2CircleShape circle = QueryCircle(centre, radius);
	// The same centre places the disc and ranks what it touches.
	OverlapNearest query(*impl, circle, mask, includeTriggers, centre);
	query.Run();
	return query.best;
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask mask,
	bool includeTriggers) const
{
	if(!origin.IsFinite() || !direction.IsFinite() || !std::isfinite(maxDistance) || maxDistance <= 0.f
		|| direction.Length() < kMinCastLength || mask.IsEmpty())
		return std::nullopt;
	// Only the heading of direction counts: from (1, 0) along (0, 5) with maxDistance 3 the ray
	// ends at (1, 3).
	const Vec2 end = origin + SafeNormalize(direction) * maxDistance;
	// Large values can overflow the end, and far from zero a short ray can round away: in floats,
	// 1e8 plus 1 is still 1e8.
	if(!end.IsFinite() || (end - origin).Length() < kMinCastLength)
		return std::nullopt;
	impl->Sync();
	ClosestRay ray(*impl, mask, includeTriggers);
	impl->world.RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
	if(!ray.hit.collider)
		return std::nullopt;
	RayHit hit = ray.hit;
	// Uses the length of the ray really cast, after rounding: a fraction of 0.25 on a ray of 10
	// gives 2.5.
	hit.distance = ray.bestFraction * (end - origin).Length();
	return hit;
}

std::optional<RayHit> PhysicsWorld::Linecast(Vec2 from, Vec2 to, LayerMask mask, bool includeTriggers) const
{
	if(!from.IsFinite() || !to.IsFinite())
		return std::nullopt;
	// Equal end points give a length of zero, which Raycast answers with no hit.
	return Raycast(from, to - from, (to - from).Length(), mask, includeTriggers);
}

size_t PhysicsWorld::BodyCount() const { return impl->BodyCount(); }

size_t PhysicsWorld::TouchingPairCount() const { return impl->router.TouchingCount(); }

void UniqueObjects(const std::vector<Collider2D *> &colliders, std::vector<GameObject *> &out)
{
	out.clear();
	for(const Collider2D *c : colliders)
	{
		if(!c)
			continue;
		GameObject *object = &c->Owner();
		// A linear search keeps first-seen order without a second container: colliders of objects
		// A, B, A give A, B. The cost grows with the square of the list in the worst case.
		if(std::find(out.begin(), out.end(), object) == out.end())
			out.push_back(object);
	}
}

std::vector<GameObject *> UniqueObjects(const std::vector<Collider2D *> &colliders)
{
	std::vector<GameObject *> out;
	UniqueObjects(colliders, out);
	return out;
}

} // namespace engine
