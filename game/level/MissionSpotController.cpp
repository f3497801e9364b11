/*
 * Switches a mission spot's active flag, way-point flag and object state together.
 */
#include "game/level/MissionSpotController.h"

#include "engine/scene/GameObject.h"

namespace game {

void MissionSpotController::SetMissionActive(bool active)
{
	isActiveMission = active;
	waypointShown = active;
	Owner().SetActive(active);
}

} // namespace game
