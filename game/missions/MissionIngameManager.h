#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class MissionInLevelController;

// The level's coordinator of mission spots: every spot of the level, the one the squad
// stands at (whose action the mission button carries) and the one being performed.
// Lives with the gameplay scene.
class MissionIngameManager : public engine::SceneService<MissionIngameManager> {
public:
	static constexpr float kNearestExclusion = 25.f;

	std::vector<engine::Handle<MissionInLevelController>> totalListMissionInLevelControl;
	std::vector<engine::Handle<MissionInLevelController>> listRestMissionInLevelControl;
	int32_t totalMissionLevel = 0;

	MissionInLevelController *currentMissionDoingControl() const { return currentDoing.Live(); }
	MissionInLevelController *missionTriggerControl() const { return trigger.Live(); }

	// Collects every spot of the scene (at the start of play).
	void StartFindMission();
	void CheckActiveMission(MissionInLevelController &spot);
	void CheckDisableMission(MissionInLevelController &spot);
	// The mission button's action.
	void DoingMission();
	bool CanDoingMission() const;
	// A squad member went down: the mission under way is cancelled and forgotten.
	void RemoveCurrentMission();
	// The first completion callback of every spot.
	void CompleteMission();
	bool AllMissionCompleted() const;
	MissionInLevelController *GetMissonNearest(float x, float y) const;
	// The bot's turn at the mission button: performs the marked spot when it can.
	bool CheckBotPlayerMoveCenterPointMission();

private:
	engine::Handle<MissionInLevelController> currentDoing;
	engine::Handle<MissionInLevelController> trigger;
};

} // namespace game
