/*
 * Turns the fixture pairs touching after a step into Enter, Stay and Exit hooks on the components
 * of both sides. The order is BeginStep, AddTouching for each pair, then Dispatch, which compares
 * them with the touching set. Events are gathered in buffers before the first hook runs, so
 * handlers may change the set meanwhile: Enter and Stay find their pair again by key, while Exits
 * carry their own collider pointers. Colliders must therefore stay in memory until their queued
 * Exits are delivered.
 */
#include "engine/physics/ContactRouter.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t PairKey(uint32_t low, uint32_t high)
{
	// Ids 3 and 7 give 3 * 2^32 + 7, so keys sort by the lower id first, then by the higher.
	return (static_cast<uint64_t>(low) << 32) | high;
}

bool IsTriggerPair(const Collider2D &a, const Collider2D &b)
{
	return a.IsTrigger() || b.IsTrigger();
}

} // namespace

ContactRouter::ContactRouter()
{
	touching.reserve(kReservedPairs);
	next.reserve(kReservedPairs);
	current.reserve(kReservedPairs);
	enters.reserve(kReservedPairs);
	stays.reserve(kReservedPairs);
	diffExits.reserve(kReservedPairs);
	queuedExits.reserve(kReservedPairs);
	exitBatch.reserve(kReservedPairs);
}

void ContactRouter::BeginStep()
{
	current.clear();
}

void ContactRouter::AddTouching(Collider2D &a, Collider2D &b, Vec2 point, Vec2 normal)
{
	// Two fixtures of the same collider make no pair.
	if(a.Id() == b.Id())
		return;
	const bool ordered = a.Id() < b.Id();
	Touch &t = current.emplace_back();
	t.order = static_cast<uint32_t>(current.size());
	t.a = ordered ? &a : &b;
	t.b = ordered ? &b : &a;
	t.key = PairKey(t.a->Id(), t.b->Id());
	t.point = point;
	// Swapping the colliders flips the normal too, so the stored one points from the lower id to
	// the higher.
	t.normal = ordered ? normal : -normal;
}

ContactRouter::Pair *ContactRouter::Find(uint64_t key)
{
	auto it = std::lower_bound(touching.begin(), touching.end(), key,
		[](const Pair &p, uint64_t k) { return p.key < k; });
	return it != touching.end() && it->key == key ? &*it : nullptr;
}

void ContactRouter::Diff()
{
	std::sort(current.begin(), current.end(), [](const Touch &x, const Touch &y) {
		// std::sort does not keep equal keys in arrival order, so order breaks the tie; unique
		// then keeps the first fixture pair reported.
		return x.key != y.key ? x.key < y.key : x.order < y.order;
	});
	current.erase(std::unique(current.begin(), current.end(),
		[](const Touch &x, const Touch &y) { return x.key == y.key; }), current.end());

	next.clear();
	enters.clear();
	stays.clear();
	diffExits.clear();
	size_t i = 0, j = 0;
	// Walks both key-sorted lists together. With touching keys 1, 3 and current keys 3, 5: 1
	// exits, 3 stays, 5 enters. next is filled in key order, which the binary search in Find
	// relies on.
	while(i < touching.size() || j < current.size())
	{
		if(j == current.size() || (i < touching.size() && touching[i].key < current[j].key))
		{
			const Pair &gone = touching[i++];
			// A pair that never had its Enter goes without an Exit.
			if(gone.entered)
				diffExits.push_back({gone.key, gone.a, gone.b, gone.trigger});
			continue;
		}
		const Touch &t = current[j++];
		if(i < touching.size() && touching[i].key == t.key)
		{
			const Pair &kept = touching[i++];
			next.push_back(kept);
			// A pair whose Enter was dropped (its collider was on its way out) enters later.
			(kept.entered ? stays : enters).push_back({t.key, t.point, t.normal});
			continue;
		}
		// The trigger kind is fixed here and kept for the pair's later events, so its Exit matches
		// its Enter. entered stays false until the Enter is really delivered.
		next.push_back({t.key, t.a, t.b, IsTriggerPair(*t.a, *t.b), false});
		enters.push_back({t.key, t.point, t.normal});
	}
	touching.swap(next);
}

void ContactRouter::Dispatch()
{
	// A handler calling back in here would otherwise refill the buffers that the outer call is
	// still walking.
	if(delivering)
		return;
	delivering = true;
	Diff();
	// Exits queued by disables since the last dispatch come first, then the diff's.
	exitBatch.swap(queuedExits);
	// Exits queued by the handlers below land in this emptied buffer, not in the batch being
	// walked, and wait for the next Dispatch or DeliverQueuedExits.
	queuedExits.clear();
	DeliverExits(exitBatch);
	DeliverExits(diffExits);
	DeliverEvents(enters, Phase::Enter);
	DeliverEvents(stays, Phase::Stay);
	delivering = false;
}

void ContactRouter::DeliverEvents(const std::vector<Event> &events, Phase phase)
{
	for(const Event &e : events)
	{
		// Looked up again each time: an earlier handler may have taken the pair out.
		Pair *pair = Find(e.key);
		if(!pair || !pair->a->IsLive() || !pair->b->IsLive())
			continue;
		// Marked before the hooks run: if an Enter handler disables a collider, ColliderLeft then
		// sees the pair as entered and queues its Exit.
		if(phase == Phase::Enter)
			pair->entered = true;
		else if(!pair->entered)
			continue;
		// Copies: the handlers below may change the set.
		const Pair p = *pair;
		Deliver(phase, p.trigger, *p.a, *p.b, e.point, e.normal);
	}
}

void ContactRouter::DeliverExits(std::vector<Exit> &exits)
{
	std::sort(exits.begin(), exits.end(), [](const Exit &x, const Exit &y) { return x.key < y.key; });
	for(const Exit &e : exits)
		Deliver(Phase::Exit, e.trigger, *e.a, *e.b, {}, {});
	exits.clear();
}

void ContactRouter::ColliderLeft(const Collider2D &collider)
{
	const uint32_t id = collider.Id();
	auto keep = touching.begin();
	// Compacts in place and keeps the order, so touching remains sorted for Find even when this
	// runs in the middle of a delivery.
	for(auto it = touching.begin(); it != touching.end(); ++it)
	{
		if(it->a->Id() != id && it->b->Id() != id)
		{
			*keep++ = *it;
			continue;
		}
		if(it->entered)
			queuedExits.push_back({it->key, it->a, it->b, it->trigger});
	}
	touching.erase(keep, touching.end());
}

void ContactRouter::DeliverQueuedExits()
{
	// A handler of this very delivery (or of a dispatch) that reaches here again leaves
	// the queue to the loop already running.
	if(delivering)
		return;
	delivering = true;
	// Each round may queue more Exits; the loop ends once a round leaves none behind.
	while(!queuedExits.empty())
	{
		exitBatch.swap(queuedExits);
		queuedExits.clear();
		DeliverExits(exitBatch);
	}
	delivering = false;
}

void ContactRouter::Deliver(Phase phase, bool trigger, Collider2D &a, Collider2D &b, Vec2 point, Vec2 normal)
{
	// Normals reach each side pointing from the other collider towards it.
	DeliverSide(phase, trigger, a, b, point, -normal);
	DeliverSide(phase, trigger, b, a, point, normal);
}

void ContactRouter::DeliverSide(Phase phase, bool trigger, Collider2D &self, Collider2D &other, Vec2 point,
	Vec2 normal)
{
	Contact contact;
	contact.self = &self;
	contact.other = &other;
	contact.otherObject = &other.Owner();
	contact.otherBody = other.AttachedRigidbody();
	contact.trigger = trigger;
	// Trigger contacts keep the default point and normal.
	if(!trigger)
	{
		contact.point = point;
		contact.normal = normal;
	}
	GameObject &own = self.Owner();
	GameObject *bodyObject = self.BodyObject();
	DeliverToObject(own, phase, trigger, contact);
	// A collider on a child of its body's object reports to its own object first, then to the
	// body's; when both are the same object, it is told once.
	if(bodyObject && bodyObject != &own)
		DeliverToObject(*bodyObject, phase, trigger, contact);
}

void ContactRouter::DeliverToObject(GameObject &object, Phase phase, bool trigger, const Contact &contact)
{
	const auto &components = object.Components();
	// Components added by a handler wait for the next event.
	const size_t count = components.size();
	// Walked by index and checked against the current size as well, since a handler may add or
	// remove components.
	for(size_t i = 0; i < count && i < components.size(); ++i)
	{
		// Checked before each component, because the previous handler may have deactivated or
		// destroyed the object; the rest then get nothing, Exits included.
		if(!object.ActiveInHierarchy() || object.IsPendingDestroy())
			return;
		Component &c = *components[i];
		if(!c.Enabled())
			continue;
		switch(phase)
		{
		case Phase::Enter:
			if(trigger)
				GuardHook("OnTriggerEnter", [&] { ComponentHooks::TriggerEnter(c, contact); });
			else
				GuardHook("OnCollisionEnter", [&] { ComponentHooks::CollisionEnter(c, contact); });
			break;
		case Phase::Stay:
			if(trigger)
				GuardHook("OnTriggerStay", [&] { ComponentHooks::TriggerStay(c, contact); });
			else
				GuardHook("OnCollisionStay", [&] { ComponentHooks::CollisionStay(c, contact); });
			break;
		case Phase::Exit:
			if(trigger)
				GuardHook("OnTriggerExit", [&] { ComponentHooks::TriggerExit(c, contact); });
			else
				GuardHook("OnCollisionExit", [&] { ComponentHooks::CollisionExit(c, contact); });
			break;
		}
	}
}

} // namespace engine
