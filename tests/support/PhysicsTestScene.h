#pragma once

#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace test {

// Writes every contact hook its object receives into a shared journal as
// "<object> <Hook> <other object>", and can run a handler on each.
class ContactJournal : public engine::Component {
public:
	explicit ContactJournal(std::vector<std::string> &lines) : lines(lines) {}

	std::function<void(const std::string &hook, const engine::Contact &)> onContact;
	engine::Contact last;

protected:
	void OnTriggerEnter(const engine::Contact &k) override { Write("TriggerEnter", k); }
	void OnTriggerStay(const engine::Contact &k) override { Write("TriggerStay", k); }
	void OnTriggerExit(const engine::Contact &k) override { Write("TriggerExit", k); }
	void OnCollisionEnter(const engine::Contact &k) override { Write("CollisionEnter", k); }
	void OnCollisionStay(const engine::Contact &k) override { Write("CollisionStay", k); }
	void OnCollisionExit(const engine::Contact &k) override { Write("CollisionExit", k); }

private:
	void Write(const std::string &hook, const engine::Contact &k);

	std::vector<std::string> &lines;
};

// An engine with a physics world and helpers that place simple bodies; Step runs
// whole 20 ms frames (one fixed step each).
class PhysicsTestScene {
public:
	PhysicsTestScene();

	void Step(int frames = 1);
	// An object with a Rigidbody2D of the given type and a circle collider.
	engine::GameObject &Disc(const std::string &name, engine::Vec2 position, float radius,
		engine::BodyType type = engine::BodyType::Dynamic, bool trigger = false);
	// An object with a box collider and no Rigidbody2D (a static body of its own).
	engine::GameObject &Wall(const std::string &name, engine::Vec2 position, engine::Vec2 size, bool trigger = false);
	ContactJournal &Journal(engine::GameObject &object);
	std::vector<std::string> Take();

	engine::Engine engine;
	engine::PhysicsWorld &physics;
	std::vector<std::string> lines;
};

} // namespace test
