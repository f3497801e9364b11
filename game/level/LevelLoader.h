#pragma once

#include "game/level/LevelData.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

// Builds a whole level in a scene: a root object carrying the level's record
// (LevelInfoComponent), the walls and obstacles as static colliders on the Wall layer
// (tag "Wall", drawn as shapes), the decorations, the room doorways and darkness covers,
// the crates and barrels, and the map spawner (PhaseManager) with its points and its
// rooms (RoomController, with their mission spots); it hands the level's rectangle and
// its walls to the path-finding grid. The rooms and spawner run from their first frame.
class LevelLoader {
public:
	static constexpr const char *kCrateTemplate = "Templates/WoodBoxBuff";
	static constexpr const char *kBarrelTemplate = "Templates/DynamiteBox";

	// The root ("Level", under parent) owns everything built. Without a NavSystem the
	// map is still built and the missing system is logged once.
	static engine::GameObject &Build(engine::Scene &scene, const LevelData &level, engine::GameObject *parent = nullptr);
};

} // namespace game
