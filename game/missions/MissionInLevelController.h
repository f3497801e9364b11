#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/framework/Enums.h"
#include "game/missions/MissionIngameRewardCompleted.h"

#include <functional>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class CharacterZombieBase;
struct CharConfig;

// One mission spot in a room: a caged character to rescue, an electronic task that keeps
// the level dark until it is done, or an object to fix. The room activates it (after 10
// to 20 s unless told not to wait); then its trigger, ring and way-point are on, and the
// first squad member to step in marks it, which makes the level screen's mission button
// usable. Pressing it performs the mission over timeCompleteMission; completing it
// counts it, throws out its rewards, frees the caged character into the squad (or, when
// the player owns it already, lets a plane carry it off) and shows the completion popup,
// whose close moves the room on to its next spot and opens the booster slot machine.
class MissionInLevelController : public engine::Component {
public:
	static constexpr float kTriggerRadius = 1.4f;
	static constexpr float kRingAlphaInside = 0.15f;
	static constexpr float kRingFadePerSecond = 5.f;
	static constexpr int kWaitMinSeconds = 10;
	static constexpr int kWaitMaxSeconds = 20;
	static constexpr float kPlaneRise = 8.f;
	static constexpr float kPlaneMargin = 2.f;

	MissionType missionType = MissionType::NormalFixer;
	MissionIngameName missionIngameName = MissionIngameName::GlassBathRoom;
	CharacterNameType characterNameType = CharacterNameType::Ak47;
	// Set by the level when it names the caged character; otherwise the cage holds the
	// first character of the roster the player does not have yet.
	bool characterChosen = false;
	bool isRescueAndOwned = false;
	bool showPopupTaskCompleted = true;
	bool isRewardCompleted = true;
	std::vector<MissionIngameRewardCompleted> listReward;
	float timeCompleteMission = 0.f;
	bool isMissionDoing = false;
	bool isMissionCompeted = false;
	bool isMissionActivate = false;
	// The caged character's configuration; none once it is known to be owned.
	const CharConfig *charConfig = nullptr;
	std::vector<std::function<void()>> missionCompletedEvent;

	// Parts, made by the spot's builder.
	engine::Collider2D *colliderTriggerCharacter = nullptr;
	engine::SpriteRenderer *displayRangeCharacterTriggerMissionSpriterender = nullptr;
	engine::SpriteRenderer *missionDisplaySpriteRender = nullptr;
	engine::GameObject *progressObj = nullptr;
	engine::SpriteRenderer *fillProgressDoingMissionImage = nullptr;
	engine::GameObject *waypoint = nullptr;
	engine::GameObject *cageObject = nullptr;
	engine::GameObject *characterSkeleton = nullptr;

	static void Build(engine::GameObject &root);

	void ActiveStatusMission(bool dontWait);
	void DisableStatusMission();
	void ActiveWaypoint(bool active);
	void DoingMission();
	void PlayerBotMoveCenterPointMission() { DoingMission(); }
	void CancelMission();
	void CompleteMission();
	bool CanDoingMission() const { return !isMissionDoing && !isMissionCompeted; }
	void AddCompletedEvent(std::function<void()> callback) { missionCompletedEvent.push_back(std::move(callback)); }
	void RewardCompletedMission();
	float GetDistance(engine::Vec2 pos) const;
	// Runs the completion callbacks (the popup's close, or at once without a popup).
	void RunCompletedEvent();

	// The squad member standing in the spot, if any.
	bool IsMissionTrigger() const;
	bool IsWaypointShown() const;
	// The ring's current alpha (0 hidden, 0.15 with a member inside).
	float RingAlpha() const { return ringAlpha; }

protected:
	void OnStart() override;
	void OnUpdate(const engine::FrameTime &time) override;
	void OnTriggerEnter(const engine::Contact &contact) override;
	void OnTriggerExit(const engine::Contact &contact) override;

private:
	engine::Routine WaitToActivate(int seconds);
	engine::Routine WaitTimeDoingMission();
	engine::Routine FlyAway();
	void SetUp();
	void SetSpriteForMission(bool isAvailable, bool isCompleted);
	void DestroyCage();
	void FreeCharacter();
	void CheckActionCompletedMission();
	void SpawnRewards(NamePrefabPool kind, int32_t count);

	engine::Handle<CharacterZombieBase> markedMember;
	float ringAlpha = 0.f;
	float ringTarget = 0.f;
	float doingElapsed = 0.f;
	bool setUp = false;
	bool waypointShown = false;
};

} // namespace game
