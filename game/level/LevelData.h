#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of one level file (assets/Levels/Level_N.json): the map, the rooms with
// their schedules, the points the level's spawner uses and its settings. Plain values
// read once by LevelFile and handed to whoever builds or runs the level.
namespace game {

// One entry of a wave's zombie mix.
struct ZombieInfo {
	std::string nameZombie;
	ZombieType zombieType = ZombieType::Normal;
	float levelZombie = 1.f;
	float percentageShow = 1.f;
};

// One wave of a room's schedule.
struct WaveInfo {
	engine::Vec2 zombiePerWaveCount{4.f, 6.f};   // x smallest, y largest batch
	float coolDownTime = 15.f;
	int32_t maxZombieOnMap = 15;
	int32_t zombieEndWave = 50;
	int64_t coinOnZombie = 0;
	std::vector<ZombieInfo> listZombieInfo;
};

// A boss of a room, summoned in list order.
struct BossInfor {
	BossType bossType = BossType::Boss_1;
	float levelBoss = 1.f;
	float levelBossEasy = 1.f;
};

// A spot of an in-level mission inside a room.
struct MissionSpot {
	MissionType missionType = MissionType::Rescue;
	MissionIngameName missionName = MissionIngameName::GlassBathRoom;
	engine::Vec2 position;
	// A rescue's caged character (none: the first the player does not have) and whether
	// freeing it unlocks it outright rather than offering it.
	std::optional<CharacterNameType> characterNameType;
	bool isRescueAndOwned = false;
};

// A room and its zombie schedules.
struct RoomInfo {
	std::string titleRoom;
	bool roomStarted = false;
	bool isEasyRoom = false;
	int32_t tutorialZombieGroundSpawn = -1;   // index into the spawn points, -1 for none
	std::vector<WaveInfo> listWaveInfo;
	std::vector<WaveInfo> listWaveInfoEasy;
	std::vector<WaveInfo> listWaveInfoLevelBonus;
	std::vector<BossInfor> listBossInfor;
	std::vector<MissionSpot> listMissionInRoom;
};

// A zombie spawn point; a level may start one as busy.
struct GroundSpawnPoint {
	engine::Vec2 position;
	bool isSpawning = false;
	bool isWaitSpawn = false;
};

// An area that makes another room active when the squad walks in.
struct RoomTrigger {
	int32_t idRoom = 0;
	engine::Rect area;
};

// A darkness cover that fades while the squad is under it.
struct DarkCover {
	engine::Rect area;
};

// A piece of the map's geometry in world units: an axis-aligned rectangle, or a convex
// polygon of 3 to 8 corners when points is not empty.
struct MapShape {
	engine::Rect rect;
	std::vector<engine::Vec2> points;

	bool IsPolygon() const { return !points.empty(); }
	engine::Rect Bounds() const;
	// Inside or on the outline.
	bool Contains(engine::Vec2 p) const;
	// Shares more than an edge with the area.
	bool Overlaps(const engine::Rect &area) const;
};

// A wall or an obstacle: both block movement, shots and paths; an obstacle stands inside
// the playfield and is drawn as furniture.
struct MapWall {
	std::string name;
	MapShape shape;
	bool obstacle = false;
};

// A drawn shape with no collision.
struct Decoration {
	std::string name;
	std::string shape = "Rect";   // Rect, RoundedRect, Disc, Ellipse, Ring
	engine::Vec2 position;
	engine::Vec2 size{1.f, 1.f};
	float rotation = 0.f;
	engine::Colour colour = engine::Colour::White();
	int32_t order = 0;
};

// A breakable crate or barrel.
struct PropInfo {
	std::string kind;   // Crate or Barrel
	engine::Vec2 position;
};

// An allied machine standing in the level: a turret (TurretNormal, TurretSlow,
// TurretFlame) or a drone (Drone), which hovers over the squad when followSquad is set.
struct SupportUnitInfo {
	std::string kind;
	engine::Vec2 position;
	bool followSquad = true;
};

// What the level records about itself on its root.
struct LevelInfo {
	LevelType levelType = LevelType::Normal;
	float miniMapSize = 0.f;
	engine::Vec2 miniMapPosition;
};

// The limits of the playfield; the camera stays inside them.
struct CameraBounds {
	float left = 0.f;
	float right = 0.f;
	float bottom = 0.f;
	float top = 0.f;

	engine::Rect AsRect() const { return {{left, bottom}, {right, top}}; }
};

// The settings and points of the level's spawner.
struct PhaseSettings {
	bool spawnZombieOnStart = true;
	bool isLevelBonus = false;
	bool hasTutorial = false;
	std::vector<engine::Vec2> listPosSpawPlayer;
	std::vector<engine::Vec2> listPosSpawnTeamate;
	int32_t maxCountCharacterTeamate = 5;
	int32_t countTeamateChangeTime = 5;
	float timeSpawnTeamateWithCountSmaller = 12.f;
	float timeSpawnTeamateWithCountBigger = 38.f;
	std::vector<GroundSpawnPoint> listGroundSpawnZombie;
	int32_t widthArea = 2;
	int32_t heightArea = 3;
	std::vector<engine::Vec2> listPosSpawnSmallCoin;
	std::vector<engine::Vec2> listPosSpawnBigCoin;
	std::vector<engine::Vec2> listPosSpawnAirdrop;
	float delayTimeSpawnSmallCoin = 15.f;
	float delayTimeSpawnBigCoin = 15.f;
	float delayTimeSpawnAirDrop = 45.f;
	std::vector<ZombieInfo> listZombieInfoHomeIdle;
	float maxTimePlayLevelBonus = 30.f;
};

// One whole level.
struct LevelData {
	std::string name;
	LevelInfo levelInfo;
	CameraBounds cameraBounds;
	float navCellSize = 0.5f;
	std::vector<MapWall> walls;
	std::vector<Decoration> decorations;
	std::vector<RoomInfo> rooms;
	std::vector<RoomTrigger> roomTriggers;
	std::vector<DarkCover> darkCovers;
	std::vector<PropInfo> props;
	std::vector<SupportUnitInfo> supportUnits;
	PhaseSettings phaseManager;
};

} // namespace game
