#pragma once

#include "support/FakePlayContext.h"
#include "support/GameTestWorld.h"
#include "support/StandInMember.h"

#include "engine/core/Vec.h"
#include "game/data/ZombieStatsBaseData.h"
#include "game/framework/Enums.h"
#include "game/squad/CharacterZombieBase.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {
class PoolingManager;
class ZombieBase;
} // namespace game

namespace test {

// The whole game headless with an open 60 x 60 level, the object pool (templates made on
// demand), a play context holding the living squad, and stand-in squad members.
// Zombies come from their real templates; a test may give them a sheet of its own.
class ZombieTestWorld {
public:
	explicit ZombieTestWorld(uint64_t seed = 1);
	~ZombieTestWorld();

	GameTestWorld world;
	game::PoolingManager *pool = nullptr;
	// What the zombies ask of the level: the living squad.
	FakePlayContext play{world.Scene()};

	// A member tagged "Player" on the CharacterMain layer, a goal of the flow field, in the living squad.
	engine::GameObject &AddMember(engine::Vec2 position);
	void RemoveMember(engine::GameObject &member);
	// A zombie of the pool kind at position from the pool, not started.
	game::ZombieBase &Take(game::NamePrefabPool kind, engine::Vec2 position);
	// A zombie of the pool kind at position, started with SpawInRoom (no room).
	game::ZombieBase &Spawn(game::NamePrefabPool kind, engine::Vec2 position, float levelZombie = 1.f,
		bool tutorial = false, bool home = false);
	template<class T>
	T &SpawnAs(game::NamePrefabPool kind, engine::Vec2 position, float levelZombie = 1.f)
	{
		return dynamic_cast<T &>(Spawn(kind, position, levelZombie));
	}
	// A sheet with one row of these numbers, kept for the world's life.
	const game::ZombieStatsBaseData &Sheet(std::string_view row);
	// Runs until the zombie has risen and can be hit (at most 3 s).
	void RiseUp(const game::ZombieBase &zombie);
	// Counts the objects of a pool kind handed out and still active.
	int Active(game::NamePrefabPool kind) const;
	// Registers a bare template for a pool kind that this test world lacks (pickups, effects).
	void AddBareTemplate(game::NamePrefabPool kind);

	static constexpr std::string_view kHeader =
		"level,maxHealth,damage,attackSpeed,moveSpeed,attackRange,jumpRange,rangeTargetAxit,score,coinPercentage,"
		"factorCoin,timeBetweenSprintSpeed,timeEffectiveSprintSpeed,percentInscreaseSprintSpeed";

private:
	std::map<std::string, std::unique_ptr<game::ZombieStatsBaseData>, std::less<>> sheets;
};

} // namespace test
