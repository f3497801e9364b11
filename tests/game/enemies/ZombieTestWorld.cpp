/*
 * Builds the small world the zombie tests share: an open level, an object pool, and squad members
 * that zombies can find through the play context. The constructor sets up level and pool, after
 * which tests add members and take zombies. Take leaves a zombie unstarted so that a sheet can be
 * given to it first, while Spawn starts it right away.
 */
#include "ZombieTestWorld.h"

#include "engine/nav/NavGoal.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Tags.h"
#include "engine/scene/Templates.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/EnumNames.h"
#include "game/framework/PoolingManager.h"

#include <algorithm>
#include <stdexcept>
#include <gtest/gtest.h>

namespace test {

ZombieTestWorld::ZombieTestWorld(uint64_t seed) : world(seed)
{
	// The callback answers false for each rectangle it is asked about, so nothing in the level
	// from -30 to 30 is blocked.
	world.Nav().SetLevel({{-30.f, -30.f}, {30.f, 30.f}}, [](const engine::Rect &) { return false; }, 1.f);
	engine::GameObject &poolObject = world.Create("Pool");
	pool = &poolObject.AddComponent<game::PoolingManager>();
	pool->configFile.clear();
	world.Step();
}

ZombieTestWorld::~ZombieTestWorld() = default;

engine::GameObject &ZombieTestWorld::AddMember(engine::Vec2 position)
{
	engine::GameObject &member = world.Create("Member");
	member.SetTag("Player");
	member.SetLayer(engine::Layers::NameToLayer("CharacterMain"));
	member.GetTransform().SetPosition(position);
	member.AddComponent<engine::Rigidbody2D>(engine::BodyType::Kinematic);
	member.AddComponent<engine::CircleCollider2D>(0.3f, engine::Vec2{0.f, 0.4f});
	member.AddComponent<engine::NavGoal>();
	member.AddComponent<StandInMember>();
	// The list holds a plain pointer to the member's transform, which is why RemoveMember takes it
	// out again by address.
	play.aliveSquad.push_back(&member.GetTransform());
	return member;
}

void ZombieTestWorld::RemoveMember(engine::GameObject &member)
{
	std::erase(play.aliveSquad, &member.GetTransform());
	// The object is switched off, not destroyed, so the test's reference to it stays usable.
	member.SetActive(false);
}

game::ZombieBase &ZombieTestWorld::Take(game::NamePrefabPool kind, engine::Vec2 position)
{
	engine::GameObject *object = pool->GetObject(kind, engine::Vec3(position, 0.f));
	// Take returns a reference and so cannot report a missing object by null; the exception ends
	// the test with the name of the kind.
	if(!object)
		throw std::runtime_error("no template for " + std::string(game::EnumName(kind)));
	game::ZombieBase *zombie = object->GetComponent<game::ZombieBase>();
	if(!zombie)
		throw std::runtime_error("not a zombie");
	return *zombie;
}

game::ZombieBase &ZombieTestWorld::Spawn(game::NamePrefabPool kind, engine::Vec2 position, float levelZombie,
	bool tutorial, bool home)
{
	game::ZombieBase &zombie = Take(kind, position);
	zombie.SpawInRoom(nullptr, levelZombie, tutorial, home, 0);
	return zombie;
}

const game::ZombieStatsBaseData &ZombieTestWorld::Sheet(std::string_view row)
{
	// Sheets are cached by their row text, so asking twice for the same row gives the same object.
	// Each sits behind a unique_ptr, so its address stays put as the map grows and zombies can
	// keep pointing to it.
	auto found = sheets.find(row);
	if(found != sheets.end())
		return *found->second;
	auto sheet = std::make_unique<game::ZombieStatsBaseData>();
	std::string error;
	const std::string text = std::string(kHeader) + "\n" + std::string(row);
	EXPECT_TRUE(sheet->ParseText(text, "test sheet", error)) << error;
	return *sheets.emplace(std::string(row), std::move(sheet)).first->second;
}

void ZombieTestWorld::RiseUp(const game::ZombieBase &zombie)
{
	// Ends as soon as the zombie has finished spawning and can be aimed at; 150 steps of 20 ms
	// make the 3 s limit.
	for(int i = 0; i < 150 && (zombie.isSpawning || !zombie.canAim); ++i)
		world.Step();
	EXPECT_FALSE(zombie.isSpawning);
}

int ZombieTestWorld::Active(game::NamePrefabPool kind) const { return pool->ActiveInstances(kind); }

void ZombieTestWorld::AddBareTemplate(game::NamePrefabPool kind)
{
	engine::Templates &templates = world.Engine().GetTemplates();
	const std::string path = "Templates/" + std::string(game::EnumName(kind));
	// Makes repeated calls harmless and keeps a template that is already registered under this
	// path.
	if(!templates.HasTemplate(path))
		templates.RegisterTemplate(path, [](engine::GameObject &, const engine::TemplateArgs &) {},
			static_cast<int>(kind));
}

} // namespace test
