#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SkeletonComponent;
}

namespace game {

// A zombie spawn point of the level: a hole in the ground that plays "spawn" once each
// time a zombie climbs out. Built by the level loader under the map spawner; a level
// may start a point as busy, and a busy point takes no batch.
class GroundPosSpawnZombieController : public engine::Component {
public:
	// The animated hole; none draws nothing and the animation counts as done at once.
	engine::SkeletonComponent *mainSkeleton = nullptr;
	bool isRunningAnim = false;
	bool isSpawning = false;
	bool isWaitSpawn = false;

	// Neither spawning nor waiting.
	bool CanSpawn() const { return !isSpawning && !isWaitSpawn; }
	// Plays "spawn" once unless it is already playing.
	void PlaySpawnAnim();
	engine::Vec2 Position() const;
};

} // namespace game
