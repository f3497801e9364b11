#pragma once

#include "engine/scene/Component.h"
#include "game/framework/Enums.h"

namespace game {

// The place of one in-level mission inside a room: which mission it is and whether the
// room has made it the active one, with its way-point shown or hidden. The room turns
// spots on and off; the mission behaviour itself sits on the same object. Built by the
// level loader under its room.
class MissionSpotController : public engine::Component {
public:
	MissionType missionType = MissionType::Rescue;
	MissionIngameName missionName = MissionIngameName::GlassBathRoom;

	// Shows the spot (active) or hides it; the way-point follows.
	void SetMissionActive(bool active);
	void ActiveWaypoint(bool show) { waypointShown = show && isActiveMission; }
	bool IsActiveMission() const { return isActiveMission; }
	bool IsWaypointShown() const { return waypointShown; }

private:
	bool isActiveMission = false;
	bool waypointShown = false;
};

} // namespace game
