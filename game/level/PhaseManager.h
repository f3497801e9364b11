#pragma once

#include "engine/core/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Services.h"
#include "game/framework/Enums.h"
#include "game/level/LevelData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class CharacterZombieBase;
class GamePlayTutorial;
class GroundPosSpawnZombieController;
class RoomController;
class TriggerPlayerMoveNextRoomController;
class ZombieBase;

// One area of the map spawner's grid: its inclusive bounds and the spawn points inside.
struct PartOfMapInfo {
	engine::Vec2 minPosOfPart;
	engine::Vec2 maxPosOfPart;
	std::vector<GroundPosSpawnZombieController *> listPosSpawnZombieOfPart;

	bool Contains(engine::Vec2 p) const
	{
		return p.x >= minPosOfPart.x && p.x <= maxPosOfPart.x && p.y >= minPosOfPart.y && p.y <= maxPosOfPart.y;
	}
};

// The map-wide spawner every level carries (a service while the level exists): it owns
// the level's rooms and which one is active, divides the playfield into a grid of areas
// so that zombies come out near the squad, places the squad, starts play in order and
// runs the level's timed spawns (teammate drops, the supply crate, coins, the home
// screen's idle zombies, the bonus countdown). Its points are objects the level loader
// builds under it; they live as long as it does.
class PhaseManager : public engine::SceneService<PhaseManager> {
public:
	static constexpr float kTeamateRing = 2.f;          // squad members start this far around the start point
	static constexpr float kPlaneMargin = 20.f;         // the plane flies in and out this far past the bounds
	static constexpr float kCoinViewMargin = 2.f;
	static constexpr float kRoomStartDelay = 2.f;
	static constexpr float kRescanDelay = 0.5f;
	static constexpr int32_t kMaxIdleZombies = 20;      // no new home-screen batch while this many idle zombies live
	static constexpr size_t kReservedRooms = 16;        // rooms of a level that have begun to spawn
	static constexpr int32_t kTutorialTeamateId = 7;

	engine::Transform *posSpawPlayer = nullptr;
	std::vector<engine::Transform *> listPosSpawPlayer;
	GamePlayTutorial *gamePlayTutorial = nullptr;
	bool spawnZombieOnStart = true;
	int32_t indexCurrentRoom = 0;
	std::vector<RoomController *> listRoomOfMap;
	std::vector<int32_t> spawnedRoom;
	std::vector<engine::Transform *> listPosSpawnTeamate;
	std::vector<engine::Transform *> listPosSpawnHasTeamate;
	engine::Transform *lateTransCollectTeamate = nullptr;
	int32_t maxCountCharacterTeamate = 5;
	int32_t currentCountCharacterTeamate = 0;
	int32_t countTeamateChangeTime = 5;
	float timeSpawnTeamateWithCountSmaller = 12.f;
	float timeSpawnTeamateWithCountBigger = 38.f;
	float delayTimeSpawnTeamate = 0.f;
	float startSurvivalTime = 0.f;
	std::vector<GroundPosSpawnZombieController *> listGroundSpawnZombie;
	std::vector<PartOfMapInfo> listPartAreaMap;
	int32_t widthArea = 2;
	int32_t heightArea = 3;
	std::vector<engine::Transform *> listPosSpawnSmallCoin;
	std::vector<engine::Transform *> listPosSpawnBigCoin;
	std::vector<engine::Transform *> listPosSpawnAirdrop;
	float delayTimeSpawnSmallCoin = 15.f;
	float delayTimeSpawnBigCoin = 15.f;
	float delayTimeSpawnAirDrop = 45.f;
	std::vector<ZombieInfo> listZombieInfoHomeIdle;
	bool isLevelBonus = false;
	bool isLevelBonusTimeup = false;
	float maxTimePlayLevelBonus = 30.f;
	float currentTimePlayLevelBonus = 30.f;
	// The level file says this is the first-play level (its GamePlayTutorial is set by the scene).
	bool hasTutorial = false;
	// The limits the area grid and the plane use; the loader sets them from the level,
	// the camera's bounds replace them when a CameraController is present.
	CameraBounds bounds;

	// Takes the settings of the level file (the points are objects set by the loader).
	void SetFrom(const PhaseSettings &settings);

	void StartGame();
	void SpawnCharacter();
	// A character unlocked during play joins (nothing while a living member has that id).
	void SpawnNewCharacter(int32_t id);
	void SetNextRoom(int32_t index);
	bool RoomStartedWithId(int32_t index) const;
	// The level is won when its last room is cleared.
	bool IsLastRoom(const RoomController &room) const;
	// Shows the marker over the doorway of the first room not yet entered; true when one shows.
	bool ShowWayToNextRoom();
	// The doorways of the level (the loader sets them).
	std::vector<TriggerPlayerMoveNextRoomController *> listRoomTrigger;
	// The active room's win check and the last room's (where the level is won); in a bonus
	// level whose time is up it posts Win.
	void RoomCheckWin();
	// The next mission of the active room, dropping the finished one.
	void ActiveNextMission();
	// Starts a room's zombies now (the tutorial starts its room's fight itself).
	void StartRoom(RoomController &room);
	// Where a batch comes out: a free point of the squad's area, else the level's point
	// nearest the central point; none when the level has no spawn point.
	GroundPosSpawnZombieController *GetPosSpawnZombieRandom();
	// Schedules one teammate drop.
	void SpawnTeamate(bool spawnForTut);
	void RemoveHasPosSpawnTeamateTrans(engine::Transform *point);
	void CheckMaxCountSpawnCharacterTeamate();
	// Schedules the return of the small coin picked up at point.
	void RespawnSmallCoin(engine::Transform *point);
	void SpawnBigCoin();
	void SpawnAirDrop();
	void StopSpawnZombieIdleInHome();
	static NamePrefabPool GetNameZombiePooling(ZombieType type);

	RoomController *CurrentRoom() const;
	bool IsGameStarted() const { return gameStarted; }
	// The squad's central point (the level controller's when present, else the start point).
	engine::Vec2 CentralPoint() const;
	// The first area holding p, or none.
	const PartOfMapInfo *AreaOf(engine::Vec2 p) const;
	void BuildAreaGrid();
	// The view the coins test against: the main camera's, else the whole playfield.
	engine::Rect ViewRect() const;
	int32_t IdleZombiesAlive() const;
	int32_t AliveSquadCount() const;
	// The teammate pickup set down last and the character it carries (its kind is the
	// pickup's to take when it is collected).
	engine::Handle<engine::GameObject> LastDrop() const { return lastDrop; }
	int32_t LastDropCharacterId() const { return lastDropCharacterId; }

protected:
	void OnCreate() override;
	void OnStart() override;

private:
	engine::Routine StartRoomRoutine();
	engine::Routine RescanRoutine(float delay);
	engine::Routine TeamateRoutine(bool spawnForTut);
	engine::Routine FlyPlane(engine::Transform *point);
	engine::Routine AirDropRoutine();
	engine::Routine BigCoinRoutine();
	engine::Routine SmallCoinRoutine(engine::Transform *point);
	engine::Routine IdleZombieRoutine();
	engine::Routine BonusCountdownRoutine();
	// Game seconds that pass while the level is in play (neither won nor lost).
	engine::Routine WaitPlaySeconds(float seconds);
	void PlaceSmallCoin(engine::Transform *point);
	GroundPosSpawnZombieController *NearestSpawnPoint(engine::Vec2 centre) const;
	GroundPosSpawnZombieController *PickSpawnPoint(bool upperHalfOnly);
	void RescanNav();
	bool TutorialFinished() const;
	CameraBounds PlayfieldBounds() const;
	engine::Vec2 RingOffset();
	int32_t DrawTeamateId();
	engine::GameObject *SpawnIdleZombie(const ZombieInfo &info, GroundPosSpawnZombieController &point);

	// What the spawner asks of the level controller, the squad, the pickups, the camera
	// and the HUD; each is skipped when that piece is absent.
	bool IsLoseSetEasyLevel() const;
	bool LevelEnded() const;
	void SetStartPosCentral(engine::Vec2 p);
	bool HasCharacterStartSpawn(int32_t id) const;
	// Creates character id at p (its configured template) and adds it to the squad.
	CharacterZombieBase *JoinSquad(int32_t id, engine::Vec2 p, bool bot);
	void DropTeamate(engine::Transform *point, int32_t characterId);
	void SetUpAirDrop(engine::GameObject &crate);
	void SetUpCoin(engine::GameObject &coin, engine::Transform *point);
	void HandIdleZombie(engine::GameObject &zombie, float level, GroundPosSpawnZombieController &point);
	void StartTutorial();
	void CameraPlayGame();
	void PlayGame();
	void HudBonusStart();
	void HudBonusTime(const std::string &text);
	void HudTimeUpEffect();

	// Hooks the store's in-level unlock to SpawnNewCharacter for this level's life.
	void ListenForUnlocks();

	bool gameStarted = false;
	bool listeningForUnlocks = false;
	// The characters the squad was placed with; an unlock of one of them adds no member.
	std::vector<int32_t> startedWith;
	engine::Handle<engine::GameObject> lastDrop;
	int32_t lastDropCharacterId = -1;
	std::vector<engine::Handle<engine::GameObject>> idleZombies;
	std::vector<GroundPosSpawnZombieController *> candidates;
};

} // namespace game
