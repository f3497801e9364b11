/*
 * Holds a body's settings and passes them on to its Box2D body once there is one. OnCreate looks
 * up the world and registers there; until a body exists, setters store their value and getters
 * answer from the stored velocity or the transform. Type, mass and rotation lock go through the
 * world's implementation, while velocity, damping and bullet go straight to the body. Angles are
 * in degrees here and in radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

b2Body *BodyOf(const PhysicsNode *node)
{
	return node ? node->body : nullptr;
}

} // namespace

Rigidbody2D::Rigidbody2D(BodyType t) : type(t) {}

Rigidbody2D::~Rigidbody2D() = default;

bool Rigidbody2D::RefuseNonFinite(bool finite, const char *what)
{
	if(finite)
		return false;
	// One flag serves all setters, so after a refused velocity a refused impulse on this component
	// is dropped silently.
	if(!nanLogged)
	{
		nanLogged = true;
		Log::Warning("Rigidbody2D on " + std::string(Owner().Name()) + " refused a non-finite " + what);
	}
	return true;
}

void Rigidbody2D::OnCreate()
{
	world = FindPhysicsWorld(*this);
	if(world)
		world->impl->RegisterRigidbody(*this);
}

void Rigidbody2D::OnEnable()
{
	if(world)
		world->impl->RigidbodyEnabled(*this);
}

void Rigidbody2D::SetBodyType(BodyType t)
{
	type = t;
	if(world)
		world->impl->ApplyBodySettings(*this);
}

void Rigidbody2D::SetMass(float kilograms)
{
	// NaN fails the test as well and gives 1, so AddImpulse can divide by the mass.
	mass = std::isfinite(kilograms) && kilograms > 0.f ? kilograms : 1.f;
	if(world && node)
		world->impl->ApplyMass(*node);
}

void Rigidbody2D::SetLinearDamping(float damping)
{
	if(RefuseNonFinite(std::isfinite(damping), "damping"))
		return;
	linearDamping = damping > 0.f ? damping : 0.f;
	if(b2Body *body = BodyOf(node))
		body->SetLinearDamping(linearDamping);
}

void Rigidbody2D::SetFixedRotation(bool on)
{
	fixedRotation = on;
	if(world)
		world->impl->ApplyBodySettings(*this);
}

void Rigidbody2D::SetBullet(bool on)
{
	bullet = on;
	if(b2Body *body = BodyOf(node))
		body->SetBullet(on);
}

Vec2 Rigidbody2D::Velocity() const
{
	if(const b2Body *body = BodyOf(node))
		return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
	return velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v)
{
	if(RefuseNonFinite(v.IsFinite(), "velocity"))
		return;
	velocity = v;
	if(b2Body *body = BodyOf(node))
		body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::AngularVelocity() const
{
	if(const b2Body *body = BodyOf(node))
		return body->GetAngularVelocity() * kRadToDeg;
	return angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
	if(RefuseNonFinite(std::isfinite(degreesPerSecond), "angular velocity"))
		return;
	angularVelocity = degreesPerSecond;
	if(b2Body *body = BodyOf(node))
		body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddImpulse(Vec2 impulse)
{
	if(RefuseNonFinite(impulse.IsFinite(), "impulse") || type != BodyType::Dynamic)
		return;
	// Without a body the impulse turns into stored velocity: an impulse of 10 on a mass of 2 adds
	// 5.
	if(b2Body *body = BodyOf(node))
		body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
	else
		velocity += impulse * (1.f / mass);
}

Vec2 Rigidbody2D::Position() const
{
	if(!BodyOf(node))
		return Owner().GetTransform().Position().XY();
	// A transform write may still be waiting for the next sync, and the body would report its old
	// place.
	node->impl.TeleportIfDirty(*node);
	return {node->body->GetPosition().x, node->body->GetPosition().y};
}

float Rigidbody2D::Rotation() const
{
	if(!BodyOf(node))
		return Owner().GetTransform().Rotation();
	node->impl.TeleportIfDirty(*node);
	// Converting degrees to radians and back can change the last digits, so an angle the body has
	// kept exactly returns the degrees recorded with it.
	return node->body->GetAngle() == node->lastRadians ? node->lastDegrees : node->body->GetAngle() * kRadToDeg;
}

bool Rigidbody2D::IsAwake() const
{
	const b2Body *body = BodyOf(node);
	return body && body->IsAwake();
}

} // namespace engine
