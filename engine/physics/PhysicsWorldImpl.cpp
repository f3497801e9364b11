#include "engine/physics/PhysicsWorldImpl.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Box2DHeap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
// Box2D welds polygon corners closer than half its linear slop; stay clear of that.
constexpr float kMinCornerDistance = 0.005f;
constexpr float kMinPolygonArea = 1e-5f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(BodyType t)
{
	switch(t)
	{
	case BodyType::Kinematic: return b2_kinematicBody;
	case BodyType::Static: return b2_staticBody;
	case BodyType::Dynamic: break;
	}
	return b2_dynamicBody;
}

bool SamePlacement(const Affine2D &x, const Affine2D &y)
{
	return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The scale of each axis of a placement and the angle of its x axis.
struct Decomposed {
	float scaleX;
	float scaleY;
	float angle;  // radians
};

Decomposed Decompose(const Affine2D &m)
{
	return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d), std::atan2(m.b, m.a)};
}

// Convex with every turn the same way, corners apart and a usable area: what Box2D's
// polygon builder accepts without asserting.
bool UsablePolygon(const b2Vec2 *p, int count)
{
	if(count < 3 || count > b2_maxPolygonVertices)
		return false;
	float area = 0.f;
	int sign = 0;
	for(int i = 0; i < count; ++i)
	{
		const b2Vec2 a = p[i], b = p[(i + 1) % count], c = p[(i + 2) % count];
		if(b2DistanceSquared(a, b) < kMinCornerDistance * kMinCornerDistance)
			return false;
		for(int j = i + 1; j < count; ++j)
			if(b2DistanceSquared(a, p[j]) < kMinCornerDistance * kMinCornerDistance)
				return false;
		const float turn = b2Cross(b - a, c - b);
		const int s = turn > 0.f ? 1 : (turn < 0.f ? -1 : 0);
		if(s == 0 || (sign != 0 && s != sign))
			return false;
		sign = s;
		area += b2Cross(a, b);
	}
	return std::fabs(area) * 0.5f > kMinPolygonArea;
}

} // namespace

PhysicsWorld *FindPhysicsWorld(Component &component)
{
	PhysicsWorld *world = component.GetEngine().FindSystem<PhysicsWorld>();
	if(!world)
		Log::Once("physics-missing", LogLevel::Error, "a physics component was created without a physics world");
	return world;
}

void PhysicsNode::OnTransformWritten(TransformWrite what)
{
	if(body)
		impl.MarkDirty(*this);
	// Colliders carried by the body that just moved keep their place on it.
	if(what == TransformWrite::CarriedByBody && !body)
		return;
	for(Collider2D *c : colliders)
		impl.QueueCheck(*c);
}

PhysicsWorldImpl::PhysicsWorldImpl() : world(b2Vec2(0.f, 0.f))
{
	Box2DHeap::Install();
	masks.fill(0xFFFF);
	eventMasks.fill(0xFFFF);
	// Box2D does not update contacts between two resting bodies, so a trigger enabled,
	// grown or teleported over a sleeping body would never report it. Nothing sleeps.
	world.SetAllowSleeping(false);
	// The time-of-impact pass costs most of a step in a packed crowd pressing on walls and
	// on the squad, and only matters for a body fast enough to pass a wall in one step
	// (shots are triggers, which never take part): it runs once a bullet body exists.
	world.SetContinuousPhysics(false);
	world.SetContactListener(&touchingContacts);
	// Room for a crowd's worth of objects moved or turned by code between two steps.
	dirtyNodes.reserve(256);
	checkQueue.reserve(256);
	checkBatch.reserve(256);
}

PhysicsWorldImpl::~PhysicsWorldImpl()
{
	world.SetContactListener(nullptr);
	// Objects normally go first (the engine tears the scene down before its systems);
	// if any remain, stop listening to their transforms.
	for(auto &node : nodes)
		if(node->object.GetTransform().Listener() == node.get())
		{
			node->object.GetTransform().SetListener(nullptr);
			node->object.GetTransform().WatchCarriedMoves(false);
		}
}

PhysicsNode *PhysicsWorldImpl::NodeOf(const GameObject &object) const
{
	auto *node = dynamic_cast<PhysicsNode *>(object.GetTransform().Listener());
	return node && &node->impl == this ? node : nullptr;
}

PhysicsNode *PhysicsWorldImpl::EnsureNode(GameObject &object)
{
	if(PhysicsNode *node = NodeOf(object))
		return node;
	if(object.GetTransform().Listener())
	{
		Log::Once("physics-listener:" + std::string(object.Name()), LogLevel::Error,
			"physics cannot follow the transform of " + std::string(object.Name()) + ": it already has a listener");
		return nullptr;
	}
	nodes.push_back(std::make_unique<PhysicsNode>(*this, object));
	PhysicsNode *node = nodes.back().get();
	// A body carries its own collider and a few on its children (feet, a hit box, a sensor).
	node->riders.reserve(4);
	object.GetTransform().SetListener(node);
	return node;
}

void PhysicsWorldImpl::MarkDirty(PhysicsNode &node)
{
	if(node.dirty)
		return;
	node.dirty = true;
	dirtyNodes.push_back(&node);
}

void PhysicsWorldImpl::QueueCheck(Collider2D &c)
{
	ColliderBinding &b = *c.binding;
	if(!b.built || b.checkQueued)
		return;
	b.checkQueued = true;
	checkQueue.push_back(&c);
}

void PhysicsWorldImpl::Teleport(PhysicsNode &node)
{
	node.dirty = false;
	if(!node.body)
		return;
	const Transform &t = node.object.GetTransform();
	const Vec2 position = t.Position().XY();
	const float degrees = t.Rotation();
	if(!position.IsFinite() || !std::isfinite(degrees))
		return;
	node.lastDegrees = degrees;
	node.lastRadians = degrees * kDegToRad;
	node.body->SetTransform(ToB2(position), node.lastRadians);
}

void PhysicsWorldImpl::TeleportIfDirty(PhysicsNode &node)
{
	if(node.dirty)
		Teleport(node);
}

// ---------------------------------------------------------------------------------
// Bodies

void PhysicsWorldImpl::RegisterRigidbody(Rigidbody2D &rb)
{
	if(rb.node)
		return;
	PhysicsNode *node = EnsureNode(rb.Owner());
	if(!node)
		return;
	if(node->rigidbody)
	{
		Log::Warning("a second Rigidbody2D on " + std::string(rb.Owner().Name()) + " is ignored");
		return;
	}
	rb.node = node;
	node->rigidbody = &rb;
	if(!node->body)
	{
		b2BodyDef def;
		def.type = ToB2(rb.type);
		def.linearVelocity = ToB2(rb.velocity);
		def.angularVelocity = rb.angularVelocity * kDegToRad;
		def.linearDamping = rb.linearDamping;
		def.fixedRotation = rb.fixedRotation;
		def.bullet = rb.bullet;
		if(rb.bullet)
			world.SetContinuousPhysics(true);
		CreateBody(*node, def);
	}
	else
	{
		// Colliders registered first gave this object a static body: it becomes this one.
		ApplyBodySettings(rb);
		node->body->SetLinearVelocity(ToB2(rb.velocity));
		node->body->SetAngularVelocity(rb.angularVelocity * kDegToRad);
	}
	if(node->body)
		AddMover(*node);
	// Colliders below that rode a farther body (or their own static one) now ride this.
	subtreeScratch.clear();
	rb.Owner().GetComponentsInChildren(subtreeScratch, true);
	for(Collider2D *c : subtreeScratch)
		if(c->binding && c->binding->bodyNode && c->binding->bodyNode != node)
		{
			Affine2D placement;
			if(Locate(*c, placement) == node)
				MoveToBody(*c, node);
		}
	ApplyMass(*node);
}

void PhysicsWorldImpl::ApplyBodySettings(Rigidbody2D &rb)
{
	if(!rb.node || !rb.node->body)
		return;
	b2Body &body = *rb.node->body;
	if(body.GetType() != ToB2(rb.type))
		body.SetType(ToB2(rb.type));
	body.SetLinearDamping(rb.linearDamping);
	if(body.IsFixedRotation() != rb.fixedRotation)
		body.SetFixedRotation(rb.fixedRotation);
	body.SetBullet(rb.bullet);
	if(rb.bullet)
		world.SetContinuousPhysics(true);
	ApplyMass(*rb.node);
}

void PhysicsWorldImpl::ApplyMass(PhysicsNode &node)
{
	// Fixtures carry no density (Box2D's own mass reset asserts on thin shapes far from
	// the origin); the body's mass is spread here by area, with the inertia kept positive.
	if(!node.body || !node.rigidbody || node.body->GetType() != b2_dynamicBody)
		return;
	const float mass = node.rigidbody->mass;
	float area = 0.f;
	b2Vec2 weighted(0.f, 0.f);
	float inertia = 0.f;
	for(b2Fixture *f = node.body->GetFixtureList(); f; f = f->GetNext())
	{
		b2MassData md;
		f->GetShape()->ComputeMass(&md, 1.f);
		area += md.mass;
		weighted += md.mass * md.center;
		inertia += md.I;
	}
	b2MassData data;
	data.mass = mass;
	data.center.SetZero();
	float aboutCentre = 0.f;
	if(area > 0.f)
	{
		data.center = (1.f / area) * weighted;
		const float density = mass / area;
		aboutCentre = density * inertia - mass * b2Dot(data.center, data.center);
	}
	const float floor = mass * (1e-4f + 1e-4f * b2Dot(data.center, data.center));
	aboutCentre = std::max(aboutCentre, floor);
	data.I = aboutCentre + mass * b2Dot(data.center, data.center);
	node.body->SetMassData(&data);
}

void PhysicsWorldImpl::CreateBody(PhysicsNode &node, b2BodyDef &def)
{
	const Transform &t = node.object.GetTransform();
	const Vec2 position = t.Position().XY();
	node.lastDegrees = std::isfinite(t.Rotation()) ? t.Rotation() : 0.f;
	node.lastRadians = node.lastDegrees * kDegToRad;
	def.position = ToB2(position.IsFinite() ? position : Vec2{});
	def.angle = node.lastRadians;
	def.enabled = node.object.ActiveInHierarchy();
	node.body = world.CreateBody(&def);
	// An object made inactive (a pool's reserve) leaves the world before the next step.
	// Made and kept until then, its body leaves room in Box2D's block allocator for the
	// reserve's bodies once they are in play, so that taking them out of the pool does
	// not allocate.
	if(!def.enabled)
		parkBeforeStep.push_back(&node);
	node.dirty = false;
	node.parked = false;
	// A body carried by an ancestor's body follows it by a teleport.
	node.object.GetTransform().WatchCarriedMoves(true);
}

void PhysicsWorldImpl::EnsureStaticBody(PhysicsNode &node)
{
	if(node.body)
		return;
	b2BodyDef def;
	def.type = b2_staticBody;
	CreateBody(node, def);
}

void PhysicsWorldImpl::AddMover(PhysicsNode &node)
{
	if(node.moverIndex != PhysicsNode::kNotMoving)
		return;
	node.moverIndex = movers.size();
	movers.push_back(&node);
}

void PhysicsWorldImpl::RemoveMover(PhysicsNode &node)
{
	const size_t index = node.moverIndex;
	if(index == PhysicsNode::kNotMoving)
		return;
	// The write-back's order does not matter: the last mover takes the gap.
	movers[index] = movers.back();
	movers[index]->moverIndex = index;
	movers.pop_back();
	node.moverIndex = PhysicsNode::kNotMoving;
}

void PhysicsWorldImpl::ParkIfIdle(PhysicsNode &node)
{
	if(!node.body || node.parked || node.object.ActiveInHierarchy())
		return;
	if(node.body->GetFixtureList())
		return;
	if(node.rigidbody)
	{
		// The next life starts at rest.
		node.rigidbody->velocity = {};
		node.rigidbody->angularVelocity = 0.f;
		RemoveMover(node);
	}
	world.DestroyBody(node.body);
	node.body = nullptr;
	node.dirty = false;
	node.parked = true;
	node.object.GetTransform().WatchCarriedMoves(false);
}

void PhysicsWorldImpl::Unpark(PhysicsNode &node)
{
	if(!node.parked)
		return;
	node.parked = false;
	if(node.body)
		return;
	b2BodyDef def;
	if(Rigidbody2D *rb = node.rigidbody)
	{
		def.type = ToB2(rb->type);
		def.linearVelocity = ToB2(rb->velocity);
		def.angularVelocity = rb->angularVelocity * kDegToRad;
		def.linearDamping = rb->linearDamping;
		def.fixedRotation = rb->fixedRotation;
		def.bullet = rb->bullet;
		AddMover(node);
	}
	else
		def.type = b2_staticBody;
	CreateBody(node, def);
	ApplyMass(node);
}

void PhysicsWorldImpl::EnableBody(PhysicsNode &node)
{
	if(node.parked && node.object.ActiveInHierarchy())
		Unpark(node);
	if(!node.body || node.body->IsEnabled() || !node.object.ActiveInHierarchy())
		return;
	TeleportIfDirty(node);
	node.body->SetEnabled(true);
}

void PhysicsWorldImpl::RigidbodyEnabled(Rigidbody2D &rb)
{
	if(rb.node)
		EnableBody(*rb.node);
}

// ---------------------------------------------------------------------------------
// Colliders

void PhysicsWorldImpl::RegisterCollider(Collider2D &c)
{
	if(c.binding)
		return;
	PhysicsNode *own = EnsureNode(c.Owner());
	if(!own)
		return;
	// A Rigidbody2D created later in the same build (or added after this collider on
	// its object) must exist before the collider looks for its body.
	if(Rigidbody2D *rb = c.Owner().GetComponentInParent<Rigidbody2D>(); rb && !rb->node)
	{
		rb->world = c.world;
		RegisterRigidbody(*rb);
	}
	c.binding = std::make_unique<ColliderBinding>();
	// Made here, with the object, rather than at a pooled object's first use in play (a
	// capsule is three shapes).
	c.binding->fixtures.reserve(3);
	c.binding->own = own;
	c.id = nextColliderId++;
	colliders.emplace_back(c.id, &c);
	own->colliders.push_back(&c);
}

PhysicsNode *PhysicsWorldImpl::Locate(const Collider2D &c, Affine2D &placement) const
{
	PhysicsNode *bodyNode = nullptr;
	Affine2D chain;
	for(const Transform *t = &c.Owner().GetTransform(); t; t = t->Parent())
	{
		PhysicsNode *n = NodeOf(t->Owner());
		if(n && n->rigidbody)
		{
			bodyNode = n;
			break;
		}
		chain = Affine2D::FromTRS(t->LocalPosition().XY(), t->LocalRotation(), t->LocalScale()) * chain;
	}
	if(!bodyNode)
	{
		bodyNode = c.binding->own;
		chain = Affine2D();
	}
	placement = Affine2D::FromTRS({}, 0.f, bodyNode->object.GetTransform().LossyScale()) * chain;
	return bodyNode;
}

void PhysicsWorldImpl::MoveToBody(Collider2D &c, PhysicsNode *bodyNode)
{
	ColliderBinding &b = *c.binding;
	const bool rebuild = b.built && bodyNode;
	if(b.built)
		DestroyFixtures(c);
	if(PhysicsNode *old = b.bodyNode)
	{
		std::erase(old->riders, &c);
		if(!old->rigidbody && old->riders.empty() && old->body)
		{
			world.DestroyBody(old->body);
			old->body = nullptr;
			old->object.GetTransform().WatchCarriedMoves(false);
		}
	}
	b.bodyNode = bodyNode;
	if(bodyNode)
	{
		bodyNode->riders.push_back(&c);
		if(!bodyNode->rigidbody)
			EnsureStaticBody(*bodyNode);
	}
	if(rebuild)
		BuildFixtures(c);
}

b2Filter PhysicsWorldImpl::FilterFor(int layer) const
{
	b2Filter filter;
	filter.categoryBits = static_cast<uint16_t>(1u << layer);
	filter.maskBits = masks[static_cast<size_t>(layer)];
	filter.groupIndex = 0;
	return filter;
}

void PhysicsWorldImpl::AddShape(Collider2D &c, b2Body &body, const ColliderShape &shape, const Affine2D &placement)
{
	b2FixtureDef def;
	def.density = 0.f;
	def.friction = 0.f;
	def.restitution = 0.f;
	def.isSensor = c.trigger;
	def.filter = FilterFor(c.Owner().Layer());
	// The fixture never outlives its collider's binding, so it can name the collider itself.
	def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
	const Decomposed d = Decompose(placement);
	const float grow = std::max(d.scaleX, d.scaleY);
	switch(shape.kind)
	{
	case ColliderShape::Kind::Circle:
	{
		b2CircleShape circle;
		circle.m_p = ToB2(placement.Apply(shape.centre));
		circle.m_radius = Collider2D::SafeExtent(shape.radius * grow);
		def.shape = &circle;
		c.binding->fixtures.push_back(body.CreateFixture(&def));
		return;
	}
	case ColliderShape::Kind::Box:
	{
		b2PolygonShape box;
		const float hx = std::max(shape.halfSize.x * d.scaleX, Collider2D::kMinExtent * 0.5f);
		const float hy = std::max(shape.halfSize.y * d.scaleY, Collider2D::kMinExtent * 0.5f);
		box.SetAsBox(hx, hy, ToB2(placement.Apply(shape.centre)), d.angle);
		if(shape.radius > 0.f)
			box.m_radius = shape.radius * grow;
		def.shape = &box;
		c.binding->fixtures.push_back(body.CreateFixture(&def));
		return;
	}
	case ColliderShape::Kind::Polygon:
	{
		std::array<b2Vec2, b2_maxPolygonVertices> corners;
		const int count = std::min(shape.count, static_cast<int>(b2_maxPolygonVertices));
		for(int i = 0; i < count; ++i)
			corners[static_cast<size_t>(i)] = ToB2(placement.Apply(shape.points[static_cast<size_t>(i)]));
		if(!UsablePolygon(corners.data(), count))
		{
			c.ReportBadShape("a polygon must be convex with corners apart and some area");
			return;
		}
		b2PolygonShape polygon;
		polygon.Set(corners.data(), count);
		def.shape = &polygon;
		c.binding->fixtures.push_back(body.CreateFixture(&def));
		return;
	}
	case ColliderShape::Kind::Edge:
	{
		const b2Vec2 a = ToB2(placement.Apply(shape.points[0]));
		const b2Vec2 b = ToB2(placement.Apply(shape.points[1]));
		if(b2DistanceSquared(a, b) < 0.01f * 0.01f)
			return;
		b2EdgeShape edge;
		edge.SetTwoSided(a, b);
		def.shape = &edge;
		c.binding->fixtures.push_back(body.CreateFixture(&def));
		return;
	}
	}
}

void PhysicsWorldImpl::BuildFixtures(Collider2D &c)
{
	ENGINE_ASSERT(!world.IsLocked(), "collider built inside a physics step");
	ColliderBinding &b = *c.binding;
	Affine2D placement;
	PhysicsNode *bodyNode = Locate(c, placement);
	if(bodyNode != b.bodyNode)
	{
		// Moves the collider (its fixtures do not exist yet, so nothing is rebuilt there).
		MoveToBody(c, bodyNode);
	}
	b.placement = placement;
	b.appliedLayer = c.Owner().Layer();
	b.built = true;
	if(bodyNode && bodyNode->parked)
		EnableBody(*bodyNode);
	if(!bodyNode || !bodyNode->body)
		return;
	EnableBody(*bodyNode);
	shapeScratch.clear();
	c.DescribeShapes(shapeScratch);
	for(const ColliderShape &shape : shapeScratch)
		AddShape(c, *bodyNode->body, shape, placement);
	ApplyMass(*bodyNode);
}

void PhysicsWorldImpl::DestroyFixtures(Collider2D &c)
{
	ENGINE_ASSERT(!world.IsLocked(), "collider removed inside a physics step");
	ColliderBinding &b = *c.binding;
	b.built = false;
	if(!b.bodyNode || !b.bodyNode->body)
	{
		b.fixtures.clear();
		return;
	}
	for(b2Fixture *f : b.fixtures)
		b.bodyNode->body->DestroyFixture(f);
	const bool hadFixtures = !b.fixtures.empty();
	b.fixtures.clear();
	if(hadFixtures)
		ApplyMass(*b.bodyNode);
}

void PhysicsWorldImpl::ReconcileCollider(Collider2D &c)
{
	if(!c.binding)
		return;
	const bool shouldExist = c.Enabled() && c.Owner().ActiveInHierarchy();
	if(shouldExist == c.binding->built)
		return;
	if(shouldExist)
		BuildFixtures(c);
	else
		TakeOut(c);
}

void PhysicsWorldImpl::TakeOut(Collider2D &c)
{
	if(!c.binding->built)
		return;
	router.ColliderLeft(c);
	DestroyFixtures(c);
}

void PhysicsWorldImpl::RebuildCollider(Collider2D &c)
{
	// The pair set is untouched: a pair that stays touching reports Stay, not Enter.
	if(!c.binding || !c.binding->built)
		return;
	DestroyFixtures(c);
	BuildFixtures(c);
}

void PhysicsWorldImpl::TriggerChanged(Collider2D &c)
{
	if(!c.binding || !c.binding->built)
		return;
	// Exit of the old kind now; the pair enters again as the new kind after the next step.
	router.ColliderLeft(c);
	for(b2Fixture *f : c.binding->fixtures)
		f->SetSensor(c.trigger);
	touchingContacts.RebuildLater();
}

void PhysicsWorldImpl::CheckPlacement(Collider2D &c)
{
	ColliderBinding &b = *c.binding;
	if(!b.built)
		return;
	Affine2D placement;
	PhysicsNode *bodyNode = Locate(c, placement);
	if(bodyNode == b.bodyNode && SamePlacement(placement, b.placement))
		return;
	if(bodyNode != b.bodyNode)
		MoveToBody(c, bodyNode);
	else
		RebuildCollider(c);
}

// ---------------------------------------------------------------------------------
// The step

void PhysicsWorldImpl::Sync()
{
	for(PhysicsNode *node : parkBeforeStep)
		ParkIfIdle(*node);
	parkBeforeStep.clear();
	for(size_t i = 0; i < dirtyNodes.size(); ++i)
		if(dirtyNodes[i]->dirty)
			Teleport(*dirtyNodes[i]);
	dirtyNodes.clear();
	// Rebuilding may queue further checks; they wait for the next pass.
	checkBatch.swap(checkQueue);
	checkQueue.clear();
	for(Collider2D *c : checkBatch)
	{
		c->binding->checkQueued = false;
		CheckPlacement(*c);
	}
	checkBatch.clear();
}

void PhysicsWorldImpl::LayerChanged(GameObject &object)
{
	PhysicsNode *node = NodeOf(object);
	if(!node)
		return;
	for(Collider2D *c : node->colliders)
	{
		ColliderBinding &b = *c->binding;
		if(!b.built || b.appliedLayer == object.Layer())
			continue;
		b.appliedLayer = object.Layer();
		const b2Filter filter = FilterFor(b.appliedLayer);
		for(b2Fixture *f : b.fixtures)
			f->SetFilterData(filter);
		touchingContacts.RebuildLater();
	}
}

void PhysicsWorldImpl::Step(float delta)
{
	Sync();
	// Pairs waiting since a refilter (layer or matrix change) would otherwise be found
	// only at the end of this step and touch one step late. The manager is only
	// reachable as const; the world is not, and it is not inside a step here.
	const_cast<b2ContactManager &>(world.GetContactManager()).FindNewContacts();
	if(delta > 0.f && std::isfinite(delta))
		world.Step(delta, 8, 3);
	WriteBack();
	CollectTouching();
	router.Dispatch();
}

void PhysicsWorldImpl::WriteBack()
{
	const size_t count = movers.size();
	for(size_t i = 0; i < count; ++i)
	{
		// Nodes, bodies and objects of a crowd are asked for ahead, in that order.
		if(i + kPrefetchAhead < count)
			Prefetch(movers[i + kPrefetchAhead]);
		if(i + kPrefetchAhead / 2 < count)
		{
			Prefetch(movers[i + kPrefetchAhead / 2]->body);
			Prefetch(&movers[i + kPrefetchAhead / 2]->object.GetTransform());
		}
		PhysicsNode *node = movers[i];
		b2Body *body = node->body;
		if(!body || body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake() || node->dirty)
			continue;
		const float radians = body->GetAngle();
		if(radians != node->lastRadians)
		{
			node->lastRadians = radians;
			node->lastDegrees = radians * kRadToDeg;
		}
		const b2Vec2 p = body->GetPosition();
		node->object.GetTransform().SetFromPhysics({p.x, p.y}, node->lastDegrees);
	}
}

void PhysicsWorldImpl::CollectTouching()
{
	router.BeginStep();
	for(b2Contact *k : touchingContacts.Contacts(world))
	{
		b2Fixture *fa = k->GetFixtureA();
		b2Fixture *fb = k->GetFixtureB();
		if(!k->IsTouching() || !touchingContacts.Reported(*fa, *fb))
			continue;
		Collider2D *a = ColliderOf(*fa);
		Collider2D *b = ColliderOf(*fb);
		if(!a || !b)
			continue;
		Vec2 point, normal;
		if(!a->IsTrigger() && !b->IsTrigger())
		{
			b2WorldManifold wm;
			k->GetWorldManifold(&wm);
			const int count = k->GetManifold()->pointCount;
			if(count > 0)
			{
				b2Vec2 sum(0.f, 0.f);
				for(int i = 0; i < count; ++i)
					sum += wm.points[i];
				sum *= 1.f / static_cast<float>(count);
				point = {sum.x, sum.y};
				normal = {wm.normal.x, wm.normal.y};
			}
		}
		router.AddTouching(*a, *b, point, normal);
	}
}

// ---------------------------------------------------------------------------------
// Objects leaving

void PhysicsWorldImpl::ObjectDeactivated(GameObject &object)
{
	PhysicsNode *node = NodeOf(object);
	if(!node)
		return;
	for(Collider2D *c : node->colliders)
	{
		TakeOut(*c);
		// A body farther up that this collider rode may be idle now.
		if(PhysicsNode *carrier = c->binding->bodyNode; carrier && carrier != node)
			ParkIfIdle(*carrier);
	}
	if(node->body)
	{
		if(node->rigidbody)
		{
			// The next life starts at rest.
			node->body->SetLinearVelocity(b2Vec2(0.f, 0.f));
			node->body->SetAngularVelocity(0.f);
		}
		node->body->SetEnabled(false);
		ParkIfIdle(*node);
	}
}

void PhysicsWorldImpl::ObjectDestroyed(GameObject &object)
{
	// Exits of pairs this object had are delivered while its memory is still there.
	router.DeliverQueuedExits();
	PhysicsNode *node = NodeOf(object);
	if(!node)
		return;
	for(Collider2D *c : node->colliders)
	{
		TakeOut(*c);
		MoveToBody(*c, nullptr);
		if(c->binding->checkQueued)
			std::erase(checkQueue, c);
		auto it = std::lower_bound(colliders.begin(), colliders.end(), c->id,
			[](const std::pair<uint32_t, Collider2D *> &e, uint32_t key) { return e.first < key; });
		if(it != colliders.end() && it->second == c)
			colliders.erase(it);
		c->binding.reset();
	}
	router.DeliverQueuedExits();
	if(node->body)
	{
		// Riders from other objects would only be left after a move not yet noticed.
		for(Collider2D *rider : node->riders)
		{
			rider->binding->fixtures.clear();
			rider->binding->bodyNode = nullptr;
			rider->binding->built = false;
		}
		world.DestroyBody(node->body);
		node->body = nullptr;
	}
	if(node->rigidbody)
		node->rigidbody->node = nullptr;
	object.GetTransform().WatchCarriedMoves(false);
	RemoveMover(*node);
	std::erase(dirtyNodes, node);
	std::erase(parkBeforeStep, node);
	object.GetTransform().SetListener(nullptr);
	std::erase_if(nodes, [node](const std::unique_ptr<PhysicsNode> &n) { return n.get() == node; });
}

// ---------------------------------------------------------------------------------
// Layers

void PhysicsWorldImpl::SetLayerCollision(int a, int b, bool on)
{
	const auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
	auto &rowA = masks[static_cast<size_t>(a)];
	auto &rowB = masks[static_cast<size_t>(b)];
	rowA = static_cast<uint16_t>(on ? rowA | bitB : rowA & ~bitB);
	rowB = static_cast<uint16_t>(on ? rowB | bitA : rowB & ~bitA);
	for(const auto &[id, c] : colliders)
	{
		ColliderBinding &binding = *c->binding;
		if(binding.appliedLayer != a && binding.appliedLayer != b)
			continue;
		const b2Filter filter = FilterFor(binding.appliedLayer);
		for(b2Fixture *f : binding.fixtures)
			f->SetFilterData(filter);
	}
}

void PhysicsWorldImpl::SetCollisionEvents(int a, int b, bool report)
{
	const auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
	auto &rowA = eventMasks[static_cast<size_t>(a)];
	auto &rowB = eventMasks[static_cast<size_t>(b)];
	rowA = static_cast<uint16_t>(report ? rowA | bitB : rowA & ~bitB);
	rowB = static_cast<uint16_t>(report ? rowB | bitA : rowB & ~bitA);
	touchingContacts.RebuildLater();
}

bool PhysicsWorldImpl::LayerCollision(int a, int b) const
{
	return (masks[static_cast<size_t>(a)] & (1u << b)) != 0;
}

} // namespace engine
