#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

// What play code asks the level to spawn: coins again at their points, the big coin,
// the next air drop, and where level objects hang. The level's play context implements
// it; tests build their own.
class LevelSpawner {
public:
	virtual ~LevelSpawner() = default;

	virtual void RespawnSmallCoin(engine::Transform *point) = 0;
	virtual void SpawnBigCoin() = 0;
	virtual void SpawnAirDrop() = 0;
	// Schedules one teammate drop; a picked-up teammate frees its drop point.
	virtual void SpawnTeamate(bool spawnForTut) = 0;
	virtual void RemoveHasPosSpawnTeamateTrans(engine::Transform *point) = 0;
	// The parent of objects the level spawns (teammates who join), or null.
	virtual engine::GameObject *SpawnParent() const = 0;
};

} // namespace game
