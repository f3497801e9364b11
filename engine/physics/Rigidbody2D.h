#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct PhysicsNode;

enum class BodyType { Dynamic, Kinematic, Static };

// A simulated body on its object: the object's colliders and those of its descendants
// (down to the next Rigidbody2D) ride it. Dynamic bodies move under velocities and
// impulses and write their position and angle back to the transform after each step;
// a transform write teleports the body before the next step or query, keeping its
// velocity. While the object is inactive its body is out of the world (made again when
// it returns, so idle pooled objects cost a step nothing), and its velocities
// are zeroed when it is deactivated, so a pooled object starts its next life at rest.
class Rigidbody2D final : public Component {
public:
	explicit Rigidbody2D(BodyType type = BodyType::Dynamic);
	~Rigidbody2D() override;

	BodyType Type() const { return type; }
	// A dead character becomes kinematic; safe from contact handlers.
	void SetBodyType(BodyType t);
	float Mass() const { return mass; }
	// Spread over the colliders by area; a mass <= 0 or non-finite becomes 1.
	void SetMass(float kilograms);
	float LinearDamping() const { return linearDamping; }
	void SetLinearDamping(float damping);
	bool FixedRotation() const { return fixedRotation; }
	void SetFixedRotation(bool on);
	// Continuous collision against other moving bodies (projectiles).
	bool IsBullet() const { return bullet; }
	void SetBullet(bool on);

	Vec2 Velocity() const;
	void SetVelocity(Vec2 v);
	// Degrees per second.
	float AngularVelocity() const;
	void SetAngularVelocity(float degreesPerSecond);
	// At the centre of mass; ignored by kinematic and static bodies.
	void AddImpulse(Vec2 impulse);
	// The body's world placement (a pending teleport applied first).
	Vec2 Position() const;
	float Rotation() const;
	bool IsAwake() const;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	friend class PhysicsWorldImpl;

	bool RefuseNonFinite(bool finite, const char *what);

	PhysicsWorld *world = nullptr;
	PhysicsNode *node = nullptr;
	BodyType type;
	float mass = 1.f;
	float linearDamping = 0.f;
	bool fixedRotation = false;
	bool bullet = false;
	bool nanLogged = false;
	// Held until the body exists.
	Vec2 velocity;
	float angularVelocity = 0.f;
};

} // namespace engine
