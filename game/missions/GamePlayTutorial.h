#pragma once

#include "engine/core/Vec.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
} // namespace engine

namespace game {

class MissionInLevelController;
class RoomController;

// The first level's guided first play, while the progress store's JoystickTut is false:
// walk to the marked spot (a flowing line leads there), meet three weak zombies, get a
// teammate after three kills, do the room's mission with the hand on the mission button,
// then, after the booster slot machine, clear the room and its boss. Each step opens a
// page of the tutorial popup. Twenty counted kills end it (the room sets JoystickTut).
// Made by the level loader on the first-play level; the map spawner starts it.
class GamePlayTutorial : public engine::SceneService<GamePlayTutorial> {
public:
	static constexpr float kReachDistance = 1.f;
	static constexpr float kTargetBeforeSpawn = 4.f;   // the target lies this far from the zombies' hole

	engine::LineRenderer *lineRenderer = nullptr;
	engine::Transform *playerTransform = nullptr;
	engine::Transform *targetMove = nullptr;
	std::vector<engine::Transform *> targetMoveList;
	int32_t finishTutCount = 0;
	engine::GameObject *arrowLine = nullptr;
	MissionInLevelController *missionInLevelTutorial = nullptr;
	bool isShowingTutPopup = false;
	bool canStart = false;
	bool isEndTeamateTut = false;
	bool isKillZombieEndGame = false;

	// Builds the tutorial's marker, arrow and line under its object, the target placed
	// before the first room's tutorial spawn point.
	void Build(RoomController &firstRoom);

	void SetPlayer(engine::Transform &t);
	void SpawnTutTeammate();
	void SpawnTutMission();
	void SpawnTutKillZombieEndGame();
	void SetLineRendererLayer(std::string_view layer);
	// A page closed: the squad moves and shoots again, the layers go back.
	void ResumeAfterPage();

	engine::Vec2 TargetPosition() const;
	// The step's goal the squad should walk to now, if any (the bot reads it).
	bool HasWalkTarget() const { return canStart && finishTutCount == 0; }

protected:
	void OnCreate() override;
	void OnUpdate(const engine::FrameTime &time) override;

private:
	void SpawnTutZombie();
	void ShowPage(int32_t page, bool pause);
	void ShowTarget(bool shown);
	RoomController *FirstRoom() const;

	engine::Handle<RoomController> firstRoom;
};

} // namespace game
