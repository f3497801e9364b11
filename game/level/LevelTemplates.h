#pragma once

#include "engine/core/Vec.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {

class GroundPosSpawnZombieController;
class MissionInLevelController;
class TriggerBlack;
class TriggerPlayerMoveNextRoomController;

// The level's own objects: the zombie spawn hole, the room doorway, the darkness cover
// and the mission spot. The level loader builds them through these functions, and
// Register makes each a template ("Templates/Level/<Name>", unit size) so a scene or a
// test can place one without a level file.
class LevelTemplates {
public:
	static void Register(engine::Engine &engine);

	static GroundPosSpawnZombieController &BuildGroundSpawn(engine::GameObject &object);
	// A trigger box of the area's size on the Area layer, centred on the object.
	static TriggerPlayerMoveNextRoomController &BuildRoomTrigger(engine::GameObject &object, engine::Vec2 size);
	// An opaque black sprite over the area with a trigger box on the Area layer.
	static TriggerBlack &BuildDarkCover(engine::GameObject &object, engine::Vec2 size);
	static MissionInLevelController &BuildMissionSpot(engine::GameObject &object);
};

} // namespace game
