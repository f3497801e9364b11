#pragma once

#include "game/level/LevelData.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

// Builds a level's map in a scene: a root object with the walls and obstacles as
// static colliders on the Wall layer (tag "Wall", drawn as shapes) and the
// decorations, and hands the level's rectangle and its walls to the path-finding grid.
// Rooms, waves and timed spawns are run by the level's controllers, not built here.
class LevelLoader {
public:
	// The root ("Level", under parent) owns everything built. Without a NavSystem the
	// map is still built and the missing system is logged once.
	static engine::GameObject &Build(engine::Scene &scene, const LevelData &level, engine::GameObject *parent = nullptr);
};

} // namespace game
