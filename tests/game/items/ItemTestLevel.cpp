/*
 * Builds the small level that the item tests share: a world with an object pool and a level
 * controller, and helpers that add bodies to it. Bodies with several components are created
 * inactive, completed and then switched on, so that their components find each other at start. The
 * world owns the objects; callers get references or pointers to them.
 */
#include "game/items/ItemTestLevel.h"

#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Tags.h"

namespace test {

ItemTestLevel::ItemTestLevel()
{
	// Created inactive so that the pool's settings can be changed before it starts. The closing
	// step lets the pool and the level start before a test uses them.
	engine::GameObject &poolObject = world.Create("Pool", nullptr, false);
	pool = &poolObject.AddComponent<game::PoolingManager>();
	pool->configFile.clear();
	poolObject.SetActive(true);
	level = &world.Create("Level").AddComponent<game::ZombieModeManager>();
	world.Step();
}

StandInZombie &ItemTestLevel::Zombie(engine::Vec2 at, game::ZombieType type)
{
	engine::GameObject &object = world.Create("Zombie", nullptr, false);
	object.SetTag("Enemy");
	object.SetLayer(engine::Layers::NameToLayer("Character"));
	object.GetTransform().SetPosition(engine::Vec3(at, 0.f));
	object.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	object.AddComponent<engine::CapsuleCollider2D>();
	object.AddComponent<engine::NavAgent>();
	StandInZombie &zombie = object.AddComponent<StandInZombie>();
	zombie.type = type;
	object.SetActive(true);
	// Set after activation, so that start-up code cannot replace these values. The large health
	// keeps zombies alive through the tests' damage and makes each loss easy to read.
	zombie.health = 1'000'000;
	zombie.currentHealth = 1'000'000;
	zombie.isDead = false;
	zombie.canAim = true;
	return zombie;
}

ItemTestMember &ItemTestLevel::Member(engine::Vec2 at)
{
	engine::GameObject &object = world.Create("Member", nullptr, false);
	object.SetTag("Player");
	object.SetLayer(engine::Layers::NameToLayer("CharacterMain"));
	object.GetTransform().SetPosition(engine::Vec3(at, 0.f));
	object.AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
	object.AddComponent<engine::CircleCollider2D>(0.4f);
	ItemTestMember &member = object.AddComponent<ItemTestMember>();
	object.SetActive(true);
	// The member is entered in the level's lists by hand, since code that looks for living
	// members, such as a search for the nearest one, relies on them.
	level->listPlayer.push_back(&member);
	level->listPlayerAlive.push_back(&member);
	level->listCharacterAliveTrans.push_back(&object.GetTransform());
	return member;
}

engine::GameObject &ItemTestLevel::Wall(engine::Vec2 at, engine::Vec2 size)
{
	engine::GameObject &object = world.Create("Wall");
	object.SetTag("Wall");
	object.SetLayer(engine::Layers::NameToLayer("Wall"));
	object.GetTransform().SetPosition(engine::Vec3(at, 0.f));
	object.AddComponent<engine::BoxCollider2D>(size);
	return object;
}

// May return an object that has been used before, with whatever state its last life left in it.
engine::GameObject *ItemTestLevel::Spawn(game::NamePrefabPool kind, engine::Vec2 at)
{
	return pool->GetObject(kind, engine::Vec3(at, 0.f));
}

// Makes a new object from a template and bypasses the pool, as for props that belong to the map.
engine::GameObject *ItemTestLevel::Place(const std::string &templatePath, engine::Vec2 at)
{
	engine::SpawnArgs args;
	args.position = engine::Vec3(at, 0.f);
	return world.Engine().GetTemplates().Instantiate(templatePath, args);
}

} // namespace test
