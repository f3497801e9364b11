#pragma once

#include "support/GameTestWorld.h"

#include "game/enemies/ZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/squad/CharacterZombieBase.h"

#include "engine/core/Vec.h"

#include <string>

namespace test {

// A zombie with no death presentation: enough body for the items to hit, pull and slow.
class StandInZombie final : public game::ZombieBase {
protected:
	void ActionDeadPrivate() override {}
};

// A squad member that does not shoot: enough for pickups to find and buffs to land on.
class ItemTestMember final : public game::CharacterZombieBase {
public:
	void Shoot() override {}
	void StopShoot() override {}
	void SpawnBulletShoot() override {}
};

// A small headless level for the items: the game test world with an object pool, the
// level controller and helpers that place zombies, squad members and walls.
class ItemTestLevel {
public:
	ItemTestLevel();

	GameTestWorld world;
	game::PoolingManager *pool = nullptr;
	game::ZombieModeManager *level = nullptr;

	// A zombie body ("Enemy" on the Character layer) with plenty of health.
	StandInZombie &Zombie(engine::Vec2 at, game::ZombieType type = game::ZombieType::Normal);
	// A member body ("Player" on the CharacterMain layer) listed as alive by the level.
	ItemTestMember &Member(engine::Vec2 at);
	engine::GameObject &Wall(engine::Vec2 at, engine::Vec2 size);
	// A pooled object of the kind at the point.
	engine::GameObject *Spawn(game::NamePrefabPool kind, engine::Vec2 at);
	engine::GameObject *Place(const std::string &templatePath, engine::Vec2 at);

	void Step(int frames = 1) { world.Step(frames); }
	void RunSeconds(double seconds) { world.RunSeconds(seconds); }
};

} // namespace test
