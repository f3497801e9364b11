/*
 * Places simple bodies in a physics world and records their contacts as text. Every journal made
 * by the scene appends to the scene's one list, so lines from different objects stand in the order
 * their hooks ran.
 */
#include "support/PhysicsTestScene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace test {

void ContactJournal::Write(const std::string &hook, const engine::Contact &k)
{
	// Set before the handler runs, so a handler can already read it. A line looks like "ball
	// TriggerEnter gate".
	last = k;
	lines.push_back(std::string(Owner().Name()) + " " + hook + " " + std::string(k.otherObject->Name()));
	if(onContact)
		onContact(hook, k);
}

// physics refers into engine, which must stay declared first.
PhysicsTestScene::PhysicsTestScene() : physics(engine.AddSystem<engine::PhysicsWorld>()) {}

void PhysicsTestScene::Step(int frames)
{
	for(int i = 0; i < frames; ++i)
		engine.StepFrame(20'000);
}

engine::GameObject &PhysicsTestScene::Disc(const std::string &name, engine::Vec2 position, float radius,
	engine::BodyType type, bool trigger)
{
	engine::GameObject &object = engine.GetScene().CreateObject(name);
	object.GetTransform().SetPosition(position);
	object.AddComponent<engine::Rigidbody2D>(type);
	object.AddComponent<engine::CircleCollider2D>(radius).SetTrigger(trigger);
	return object;
}

engine::GameObject &PhysicsTestScene::Wall(const std::string &name, engine::Vec2 position, engine::Vec2 size,
	bool trigger)
{
	engine::GameObject &object = engine.GetScene().CreateObject(name);
	object.GetTransform().SetPosition(position);
	object.AddComponent<engine::BoxCollider2D>(size).SetTrigger(trigger);
	return object;
}

ContactJournal &PhysicsTestScene::Journal(engine::GameObject &object)
{
	return object.AddComponent<ContactJournal>(lines);
}

std::vector<std::string> PhysicsTestScene::Take()
{
	std::vector<std::string> taken;
	// The swap empties lines but keeps the same vector object, which the journals hold by
	// reference; each Take returns only what came since the last.
	taken.swap(lines);
	return taken;
}

} // namespace test
