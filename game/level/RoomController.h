#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/enemies/ZombieRoom.h"
#include "game/framework/Enums.h"
#include "game/level/LevelData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GroundPosSpawnZombieController;
class MissionInLevelController;
class ZombieBase;

// A room of the level: its zombie schedules (normal, easy and bonus waves) and bosses.
// Once the map spawner starts it, it releases zombies in batches at spawn points near the
// squad, summons a boss at each kill threshold, counts kills and score, runs its
// missions and posts Win when its last boss and every counted zombie are dead. A bonus
// level's room pours coin zombies in and never posts Win itself. Lives with the level.
class RoomController : public engine::Component, public ZombieRoom {
public:
	static constexpr float kSpawnSpacing = 0.4f;        // scaled seconds between zombies of a batch
	static constexpr int32_t kKillBannerEvery = 20;
	static constexpr float kBossDefeatPause = 0.5f;
	static constexpr float kTutorialDoneDelay = 0.9f;   // real seconds after the third tutorial zombie
	static constexpr int32_t kBatchWait = -1;           // NextBatchSize: wait for deaths
	static constexpr int32_t kBatchDone = -2;           // NextBatchSize: the schedule is done

	std::string titleRoom;
	bool roomStarted = false;
	bool isEasyRoom = false;
	engine::Handle<GroundPosSpawnZombieController> currentGroundSpawn;
	GroundPosSpawnZombieController *tutorialZombieGroundSpawn = nullptr;
	int32_t waveTimePlay = 0;      // game seconds since the room's clock started, reset when a wave is done
	int32_t remainZombieOfMap = 0; // this room's zombies and bosses alive now
	bool isWin = false;
	std::vector<WaveInfo> listWaveInfo;
	std::vector<WaveInfo> listWaveInfoEasy;
	std::vector<WaveInfo> listWaveInfoLevelBonus;
	std::vector<BossInfor> listBossInfor;
	std::vector<engine::Handle<ZombieBase>> listZombieTutorial;
	int32_t totalZombieOfRoom = 0; // kills the schedule asks for (the HUD's progress bar)
	int32_t currentMissionIndex = 0;
	std::vector<MissionInLevelController *> listMissionInRoom;
	int32_t killedZoombieCount = 0;
	int32_t currentWave = 0;
	int32_t currentWaveCheck = 0; // waves done, counted for the player's best wave
	int32_t currentBossIndex = 0;
	int32_t zombieCountForBoss = 0;   // the kill count at which the next boss comes
	bool isMaxingZombieOnMap = false; // a batch waits for deaths: the map holds its most
	bool isBossDead = true;
	int32_t currentZombieSpawnedOfRoom = 0; // ordinary zombies of this room alive now (no bosses)
	bool zombieTargetPlayerInRoom = false;  // zombies chase the squad as soon as they are up
	int32_t zombieCount = 0;                // size of the batch being released
	int32_t maxZombieSpawnOfWave = 0;       // the most zombies the bonus wave releases
	int32_t countZombieSpawned = 0;         // of those, released so far
	int32_t killedZombieOfWaveLevelBonus = 0;

	// Takes the room's schedules and title from the level file's record.
	void SetFrom(const RoomInfo &info);

	// Releases one batch of count zombies (0: a random size from the wave), then sets the
	// kill count at which the next boss comes.
	void SpawZombie(int32_t count);
	void SpawZombieLevelBonus();
	// What the room's zombies see of it.
	engine::GameObject &RoomObject() const override { return Owner(); }
	bool ChasesSquad() const override { return zombieTargetPlayerInRoom; }
	void RespawZombie(ZombieBase *zombie) override;
	void RespawnZombieLevelBonus(ZombieBase *zombie) override;
	void RemoveBossInList(ZombieBase *zombie) override;
	// Posts Win when the last boss is down, the schedule's kills are made and none are alive.
	void WinChecking();
	bool IsCleared() const;
	void StartGameTimeCountDown();
	// Activates a random mission of the room; with canRemoveFirstChild the finished one
	// is dropped from the list first.
	void ActiveNextMission(bool canRemoveFirstChild);
	void HideWayPoint(bool hide);
	// The analytics of a loss, sent when the revive popup opens.
	void WaveFailed();
	// The first-play tutorial's three zombies at the tutorial spawn point; onDone runs
	// 0.9 s of real time after the third.
	void SpawZombieTutorial(std::function<void()> onDone);
	void SetLayerZombieMission(std::string_view layer);
	// A weighted draw from the current wave's mix; none when the mix has nothing to draw.
	std::optional<ZombieInfo> GetInfoZombie();
	static NamePrefabPool GetNameZombiePooling(ZombieType type);
	static NamePrefabPool GetNameBossPooling(BossType type);

	// The schedule in force: bonus, easy or normal.
	const std::vector<WaveInfo> &ActiveWaves() const;
	// The wave in force, clamped to the list; none for an empty list.
	const WaveInfo *CurrentWaveInfo() const;
	// The sum of zombieEndWave over the active list.
	int32_t TotalKillsOfSchedule() const;
	bool IsLevelBonus() const;
	// Writes the kill bar and boss track of the HUD; the active room only.
	void ShowProgressOnHud();
	// The weighted draw over a mix with r in [0, 1] given: the first non-boss entry whose
	// share holds r, else the first non-boss entry; none when the mix has no zombie.
	static std::optional<size_t> DrawIndex(const std::vector<ZombieInfo> &mix, float r);
	// The size of the batch Next batch would release now: > 0 that many, 0 a random size,
	// kBatchWait none until deaths bring the room under its cap, kBatchDone none at all.
	int32_t NextBatchSize() const;
	bool IsBatchPending() const { return batchPending; }

protected:
	void OnEnable() override;
	void OnStart() override;

private:
	engine::Routine SpawnBatchRoutine(int32_t count);
	engine::Routine SpawnBonusRoutine();
	engine::Routine SecondsCounterRoutine();
	engine::Routine BossDefeatRoutine();
	engine::Routine TutorialRoutine(std::function<void()> onDone);
	void CheckCanSpawnZombie();
	void CheckCanSpawnZombieLevelBonus();
	void SpawBoss();
	void ResetBonusCounters();
	bool IsLastBonusWave() const;
	void WaveCompleted();
	int32_t BossThreshold() const;
	void TakeSpawnPoint();
	// Takes a pooled zombie of the drawn kind at the spawn point and hands it this room.
	engine::GameObject *SpawnOne(const ZombieInfo &info, GroundPosSpawnZombieController *point, bool tutorial, int32_t waveId);

	// What the room asks of the level controller, the zombies and the HUD; each is
	// skipped when that piece is absent.
	void HandToZombie(engine::GameObject &object, float level, bool tutorial, int32_t waveId, GroundPosSpawnZombieController *point);
	void RememberTutorialZombie(engine::GameObject &object);
	void AddScore(ZombieBase *zombie);
	void CollectCoins(int64_t coins);
	bool LevelEnded() const;
	void TutorialKill();
	void HudProgress();
	void HudBossTrack();
	void HudBossNotice(BossType boss);
	void KillBanner();
	bool IsActiveRoom() const;

	bool batchPending = false;
	bool bonusPending = false;
};

} // namespace game
