/*
 * Runs one room of a level, from its schedule of waves to its cleared state. In a normal room,
 * SpawZombie starts a batch routine that releases zombies, waits out a cooldown and asks
 * NextBatchSize whether to go on. Deaths come back through RespawZombie, which updates the
 * counters, restarts a chain that stopped at the cap, summons a boss at its kill threshold and
 * checks for the win. A bonus level takes a parallel path with its own routine and counters, and
 * never wins through this code. Both paths share currentWave and the counts of living zombies, so
 * a change to one counter reaches spawning, bosses and the win check alike.
 */
#include "game/level/RoomController.h"

#include "game/framework/GlobalUIInfo.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/level/GamePlayUI.h"
#include "game/level/GroundPosSpawnZombieController.h"
#include "game/missions/GamePlayTutorial.h"
#include "game/missions/MissionInLevelController.h"
#include "game/level/PhaseManager.h"
#include "game/level/ZombieModeManager.h"
#include "game/store/TrackingManager.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {

namespace {

const std::vector<WaveInfo> kNoWaves;

} // namespace

// Copies the schedule and the room's flags only; the running counters such as currentWave and
// killedZoombieCount keep their values.
void RoomController::SetFrom(const RoomInfo &info)
{
	titleRoom = info.titleRoom;
	roomStarted = info.roomStarted;
	isEasyRoom = info.isEasyRoom;
	listWaveInfo = info.listWaveInfo;
	listWaveInfoEasy = info.listWaveInfoEasy;
	listWaveInfoLevelBonus = info.listWaveInfoLevelBonus;
	listBossInfor = info.listBossInfor;
}

// ---- schedule ----

bool RoomController::IsLevelBonus() const
{
	const PhaseManager *phase = PhaseManager::TryGet();
	return phase && phase->isLevelBonus;
}

// The bonus schedule takes precedence over isEasyRoom. The result refers to a member list, so it
// must not be held across anything that replaces that list.
const std::vector<WaveInfo> &RoomController::ActiveWaves() const
{
	if(IsLevelBonus())
		return listWaveInfoLevelBonus;
	return isEasyRoom ? listWaveInfoEasy : listWaveInfo;
}

const WaveInfo *RoomController::CurrentWaveInfo() const
{
	const std::vector<WaveInfo> &waves = ActiveWaves();
	if(waves.empty())
		return nullptr;
	// The clamp keeps the last wave in force when currentWave runs past the end, and the empty
	// check above is what makes its upper bound valid.
	return &waves[static_cast<size_t>(std::clamp<int32_t>(currentWave, 0, static_cast<int32_t>(waves.size()) - 1))];
}

int32_t RoomController::TotalKillsOfSchedule() const
{
	// Added up in 64 bits, so a long schedule cannot overflow during the sum; narrowed once at the
	// end.
	int64_t total = 0;
	for(const WaveInfo &wave : ActiveWaves())
		total += wave.zombieEndWave;
	return engine::TruncToInt32(static_cast<double>(total));
}

// Sums the kills of all waves up to and including the current one. With zombieEndWave of 20, 30
// and 50, the threshold is 20 in wave 0, 50 in wave 1 and 100 in wave 2.
int32_t RoomController::BossThreshold() const
{
	const std::vector<WaveInfo> &waves = ActiveWaves();
	if(waves.empty())
		return 0;
	const int32_t last = std::clamp<int32_t>(currentWave, 0, static_cast<int32_t>(waves.size()) - 1);
	int64_t sum = 0;
	for(int32_t i = 0; i <= last; ++i)
		sum += waves[static_cast<size_t>(i)].zombieEndWave;
	return engine::TruncToInt32(static_cast<double>(sum));
}

// Walks the weights as adjoining intervals. With weights 70 and 30 and r = 0.8, the target is 80:
// the first entry covers 0 to 70, the second 70 to 100, so index 1 is drawn. Negative weights
// count as zero, and if every weight is zero no interval holds the target, which leaves the first
// non-boss entry.
std::optional<size_t> RoomController::DrawIndex(const std::vector<ZombieInfo> &mix, float r)
{
	float total = 0.f;
	std::optional<size_t> firstZombie;
	for(size_t i = 0; i < mix.size(); ++i)
		if(mix[i].zombieType != ZombieType::Boss)
		{
			total += std::max(0.f, mix[i].percentageShow);
			if(!firstZombie)
				firstZombie = i;
		}
	const float target = r * total;
	float sum = 0.f;
	for(size_t i = 0; i < mix.size(); ++i)
	{
		if(mix[i].zombieType == ZombieType::Boss)
			continue;
		const float weight = std::max(0.f, mix[i].percentageShow);
		if(sum <= target && target < sum + weight)
			return i;
		sum += weight;
	}
	// r at the very top of the range: a boss entry is never spawned as a zombie.
	return firstZombie;
}

std::optional<ZombieInfo> RoomController::GetInfoZombie()
{
	const WaveInfo *wave = CurrentWaveInfo();
	if(!wave)
		return std::nullopt;
	const float r = GetEngine().Random(engine::RandomStreamId::Gameplay).Value();
	const std::optional<size_t> index = DrawIndex(wave->listZombieInfo, r);
	if(!index)
		return std::nullopt;
	// Returned by value, so a caller can keep the entry while the current wave changes.
	return wave->listZombieInfo[*index];
}

NamePrefabPool RoomController::GetNameZombiePooling(ZombieType type)
{
	switch(type)
	{
	case ZombieType::Boss: return NamePrefabPool::Boss1;
	case ZombieType::SpeedZombie: return NamePrefabPool::ZombieSpeed;
	case ZombieType::BoomZombie: return NamePrefabPool::ZombieBoom;
	case ZombieType::TankZombie: return NamePrefabPool::ZombieTank;
	case ZombieType::JumpZombie: return NamePrefabPool::ZombieJump;
	case ZombieType::CoinZombie: return NamePrefabPool::ZombieCoin;
	case ZombieType::ItemZombie: return NamePrefabPool::ZombieItem;
	case ZombieType::AxitZombie: return NamePrefabPool::ZombiePosion;
	// Normal zombies and any type without a case of its own share this pool.
	default: return NamePrefabPool::ZombieNormal;
	}
}

NamePrefabPool RoomController::GetNameBossPooling(BossType type)
{
	switch(type)
	{
	case BossType::Boss_2: return NamePrefabPool::Boss2;
	case BossType::Boss_3: return NamePrefabPool::Boss3;
	case BossType::Boss_4: return NamePrefabPool::Boss4;
	case BossType::Boss_5: return NamePrefabPool::Boss5;
	case BossType::Boss_6: return NamePrefabPool::Boss6;
	case BossType::Boss_7: return NamePrefabPool::Boss7;
	case BossType::Boss_8: return NamePrefabPool::Boss8;
	case BossType::Boss_9: return NamePrefabPool::Boss9;
	case BossType::Boss_10: return NamePrefabPool::Boss10;
	case BossType::Boss_11: return NamePrefabPool::Boss11;
	case BossType::Boss_12: return NamePrefabPool::Boss12;
	default: return NamePrefabPool::Boss1;
	}
}

// ---- lifecycle ----

void RoomController::OnEnable()
{
	// Routines stopped with a deactivation leave no chain behind.
	batchPending = false;
	bonusPending = false;
	EventDispatcher &bus = EventDispatcher::I();
	const auto hide = [this](const void *, const std::any &) { HideWayPoint(true); };
	const auto show = [this](const void *, const std::any &) { HideWayPoint(false); };
	// The end of the level also stops a pending BossDefeatRoutine, so the reward screen cannot
	// open over the result.
	const auto end = [this](const void *, const std::any &) {
		HideWayPoint(true);
		StopRoutine("BossDefeat");
	};
	bus.ListenWhileEnabled(*this, EventID::PauseGame, hide);
	bus.ListenWhileEnabled(*this, EventID::HideWaypoint, hide);
	bus.ListenWhileEnabled(*this, EventID::Win, end);
	bus.ListenWhileEnabled(*this, EventID::Lose, end);
	bus.ListenWhileEnabled(*this, EventID::ContinueGame, show);
	bus.ListenWhileEnabled(*this, EventID::PlayerRevive, show);
}

void RoomController::OnStart()
{
	// A room starts its spawn routines when the squad walks in, in the middle of play:
	// what they need is made now.
	PrepareOwnedWork();
	zombieTargetPlayerInRoom = false;
	// A bonus room needs only its wave counters; its missions and the HUD's kill bar are left
	// alone here.
	if(IsLevelBonus())
	{
		ResetBonusCounters();
		return;
	}
	for(MissionInLevelController *mission : listMissionInRoom)
		if(mission)
			mission->DisableStatusMission();
	totalZombieOfRoom = TotalKillsOfSchedule();
	// Only the active room writes the kill bar and the boss track.
	if(IsActiveRoom())
		ShowProgressOnHud();
}

// HudProgress checks for the active room itself but HudBossTrack does not, so the caller must make
// sure that this room is the active one.
void RoomController::ShowProgressOnHud()
{
	totalZombieOfRoom = TotalKillsOfSchedule();
	HudProgress();
	HudBossTrack();
}

// ---- batches ----

void RoomController::SpawZombie(int32_t count)
{
	// Set before the routine starts: if the routine finishes during the start and clears the flag,
	// setting it afterwards would leave it stuck.
	batchPending = true;
	isMaxingZombieOnMap = false;
	StartRoutine("Batch", SpawnBatchRoutine(count));
	// With no routine running, nothing else would clear the flag, and CheckCanSpawnZombie would
	// refuse every later batch.
	if(!IsRoutineRunning("Batch"))
		batchPending = false;
	zombieCountForBoss = BossThreshold();
}

// One batch from start to finish: pick a spawn point for all of it, settle its size, release the
// zombies one by one, pause, then ask for the next batch. A wave with an empty mix releases
// nothing but still takes its pause.
engine::Routine RoomController::SpawnBatchRoutine(int32_t count)
{
	const std::vector<WaveInfo> &waves = ActiveWaves();
	if(waves.empty())
	{
		batchPending = false;
		co_return;
	}
	currentWave = std::clamp<int32_t>(currentWave, 0, static_cast<int32_t>(waves.size()) - 1);
	if(!CurrentWaveInfo()->listZombieInfo.empty())
	{
		TakeSpawnPoint();
		const WaveInfo &wave = *CurrentWaveInfo();
		// A positive count is used as it is; 0 draws a size from the wave, both ends included, so
		// a range of 3 to 6 can give 3, 4, 5 or 6.
		zombieCount = count > 0 ? count
		                        : GetEngine().Random(engine::RandomStreamId::Gameplay)
		                              .RangeInclusive(engine::TruncToInt32(wave.zombiePerWaveCount.x), engine::TruncToInt32(wave.zombiePerWaveCount.y));
		for(int32_t i = 0; i < zombieCount; ++i)
		{
			const std::optional<ZombieInfo> info = GetInfoZombie();
			// Resolved again for each zombie because the point may disappear during the wait;
			// SpawnOne then uses a default position.
			GroundPosSpawnZombieController *point = currentGroundSpawn.Live();
			if(info && SpawnOne(*info, point, false, 0))
			{
				// Only a zombie that really came from the pool is counted; a counted zombie that
				// never existed could never die, and the room would not clear.
				++currentZombieSpawnedOfRoom;
				++remainZombieOfMap;
				if(point)
					point->PlaySpawnAnim();
			}
			// Waits after every attempt, failed ones and the last one included, so a batch of 4
			// takes 1.6 scaled seconds before its cooldown begins.
			co_await engine::WaitSeconds(kSpawnSpacing);
		}
	}
	// The pause after a batch runs on while the game is paused.
	const WaveInfo *wave = CurrentWaveInfo();
	// The wave is looked up again because a boss summoned during the waits above may have moved
	// currentWave on.
	co_await engine::WaitRealSeconds(wave ? wave->coolDownTime : 0.f);
	// Must be cleared before the check, which returns at once while a batch is pending.
	batchPending = false;
	CheckCanSpawnZombie();
}

// Compares kills with the whole schedule first, then the living zombies with the cap of the
// current wave. The size is chosen so that even the largest possible batch fits under that cap.
int32_t RoomController::NextBatchSize() const
{
	const WaveInfo *wave = CurrentWaveInfo();
	if(!wave)
		return kBatchDone;
	const int32_t total = TotalKillsOfSchedule();
	const int32_t killed = killedZoombieCount;
	const int32_t alive = currentZombieSpawnedOfRoom;
	const float largest = wave->zombiePerWaveCount.y;
	const float cap = static_cast<float>(wave->maxZombieOnMap);
	if(killed >= total)
		return kBatchDone;
	// Near the end only the missing kills are released. With 100 in total, a largest batch of 5
	// and 96 killed, 4 are still needed; if the cap is 20 and 18 are alive, the batch is 2.
	if(static_cast<float>(killed) >= static_cast<float>(total) - largest)
	{
		// The last kills of the schedule still respect the cap on zombies alive.
		const int32_t n = std::min(total - killed, wave->maxZombieOnMap - alive);
		return n > 0 ? n : kBatchWait;
	}
	// With a cap of 20 and a largest batch of 5, 14 alive leaves room for any random size, 15
	// alive gives exactly 5, and 16 alive waits.
	if(cap - largest > static_cast<float>(alive))
		return 0;
	// At least 1, because a result of 0 would be read as a request for a random size.
	if(cap - largest == static_cast<float>(alive))
		return std::max(1, engine::TruncToInt32(largest));
	return kBatchWait;
}

void RoomController::CheckCanSpawnZombie()
{
	// One chain per room: a request while a batch is under way waits for its end.
	if(batchPending)
		return;
	const int32_t n = NextBatchSize();
	if(n == kBatchDone)
		return;
	if(n == kBatchWait)
	{
		// Ends the chain here; RespawZombie reads this flag to know that a death may have to start
		// it again.
		isMaxingZombieOnMap = true;
		return;
	}
	SpawZombie(n);
}

engine::GameObject *RoomController::SpawnOne(const ZombieInfo &info, GroundPosSpawnZombieController *point, bool tutorial, int32_t waveId)
{
	// Bosses come only through SpawBoss. This and the other null results tell the caller not to
	// count a zombie.
	if(info.zombieType == ZombieType::Boss)
		return nullptr;
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return nullptr;
	const engine::Vec2 at = point ? point->Position() : engine::Vec2{};
	engine::GameObject *object = pool->GetObject(GetNameZombiePooling(info.zombieType), engine::Vec3(at, 0.f));
	if(!object)
		return nullptr;
	HandToZombie(*object, info.levelZombie, tutorial, waveId, point);
	return object;
}

void RoomController::TakeSpawnPoint()
{
	// Dropped first, so that no point from an earlier batch remains when the phase manager is
	// absent or offers none.
	currentGroundSpawn.Reset();
	if(PhaseManager *phase = PhaseManager::TryGet())
		if(GroundPosSpawnZombieController *point = phase->GetPosSpawnZombieRandom())
			currentGroundSpawn = point->HandleAs<GroundPosSpawnZombieController>();
}

// ---- deaths, bosses, win ----

void RoomController::RespawZombie(ZombieBase *zombie)
{
	// Both counts of living zombies fall before anything below reads them: the restart test uses
	// the first and the win check the second. Bosses report through RemoveBossInList instead.
	--currentZombieSpawnedOfRoom;
	--remainZombieOfMap;
	// Zombies killed while a boss is alive give score but do not advance the schedule, so the kill
	// count stands still during a boss fight.
	if(isBossDead)
	{
		++killedZoombieCount;
		HudProgress();
		TutorialKill();
	}
	const WaveInfo *wave = CurrentWaveInfo();
	if(isMaxingZombieOnMap && wave)
	{
		const float largest = wave->zombiePerWaveCount.y;
		// Follows the limits of NextBatchSize, which decides the actual size again when
		// CheckCanSpawnZombie runs.
		const bool belowCap = static_cast<float>(wave->maxZombieOnMap) - largest > static_cast<float>(currentZombieSpawnedOfRoom);
		const bool endOfSchedule = static_cast<float>(killedZoombieCount) >= static_cast<float>(TotalKillsOfSchedule()) - largest;
		if(belowCap || endOfSchedule)
			CheckCanSpawnZombie();
	}
	if(!listBossInfor.empty())
	{
		// A boss takes precedence over the banner. With a threshold of 20, the 20th kill summons
		// the boss and shows no banner, while the 40th shows one if no boss is due then.
		if(killedZoombieCount == zombieCountForBoss)
			SpawBoss();
		else if(killedZoombieCount > 0 && killedZoombieCount % kKillBannerEvery == 0)
			KillBanner();
	}
	AddScore(zombie);
	// Comes last, after a boss summoned by this same kill has been added to remainZombieOfMap,
	// which keeps the room from counting as cleared.
	WinChecking();
}

void RoomController::SpawBoss()
{
	if(currentBossIndex >= static_cast<int32_t>(listBossInfor.size()))
		return;
	const BossInfor &boss = listBossInfor[static_cast<size_t>(currentBossIndex)];
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	GroundPosSpawnZombieController *point = currentGroundSpawn.Live();
	engine::Vec2 at = point ? point->Position() : engine::Vec2{};
	// A small random offset keeps the boss from standing exactly on the spawn point.
	at.x += random.Range(-0.5f, 0.5f);
	at.y += random.Range(-0.2f, 0.2f);
	engine::GameObject *object = nullptr;
	if(PoolingManager *pool = PoolingManager::TryGet())
		object = pool->GetObject(GetNameBossPooling(boss.bossType), engine::Vec3(at, 0.f));
	if(object)
	{
		// Stops the counting of ordinary kills until RemoveBossInList sets it back.
		isBossDead = false;
		HandToZombie(*object, isEasyRoom ? boss.levelBossEasy : boss.levelBoss, false, 0, point);
		++remainZombieOfMap;
		HudBossNotice(boss.bossType);
		if(point)
			point->PlaySpawnAnim();
	}
	else
		// A missing boss must not leave the room unwinnable: its place in the order passes.
		engine::Log::Warning("room \"" + titleRoom + "\": no boss object for " + std::to_string(static_cast<int>(boss.bossType)));
	const int32_t lastWave = static_cast<int32_t>(ActiveWaves().size()) - 1;
	// The wave advances when its boss is summoned, not when the boss dies. The threshold below
	// must be computed after this: for waves of 20 and 30 kills it moves from 20 to 50.
	if(currentWave < lastWave)
		++currentWave;
	++currentBossIndex;
	zombieCountForBoss = BossThreshold();
}

void RoomController::RemoveBossInList(ZombieBase *zombie)
{
	// SpawBoss has already moved currentBossIndex past the boss that died, so this holds for the
	// first two bosses. WinChecking counts one more wave when the room is cleared.
	if(currentBossIndex <= 2)
	{
		++currentWaveCheck;
		WaveCompleted();
	}
	--remainZombieOfMap;
	isBossDead = true;
	AddScore(zombie);
	// A boss whose death clears the room leads straight to the win check, without the reward
	// screen.
	if(IsCleared())
	{
		WinChecking();
		return;
	}
	StartRoutine("BossDefeat", BossDefeatRoutine());
}

engine::Routine RoomController::BossDefeatRoutine()
{
	co_await engine::WaitSeconds(kBossDefeatPause);
	// The level may have been won or lost during the pause.
	if(LevelEnded())
		co_return;
	// The reward slot machine after a boss pauses the level while it is open; a build
	// without that screen must not pause a level that nothing would continue.
	CanvasManager *canvas = CanvasManager::TryGet();
	if(!canvas || !GetEngine().GetTemplates().HasTemplate(std::string(GlobalUIInfo::UIDefaultPath) + "Popup/SlotMachineBoosterItemPopup"))
		co_return;
	// The pause is posted before the popup opens; if the popup cannot be pushed, ContinueGame
	// takes it back, since no popup would be there to do so.
	EventDispatcher::I().PostEvent(this, EventID::PauseGame);
	if(!canvas->Push("Popup/SlotMachineBoosterItemPopup", {std::any(true)}))
		EventDispatcher::I().PostEvent(this, EventID::ContinueGame);
}

// All three conditions matter: every boss has been summoned, the scheduled kills are made, and
// nothing is left alive, including the last boss and surplus zombies. A room without bosses meets
// the first at once, as 0 equals 0.
bool RoomController::IsCleared() const
{
	return currentBossIndex == static_cast<int32_t>(listBossInfor.size()) && killedZoombieCount >= TotalKillsOfSchedule()
		&& remainZombieOfMap <= 0;
}

void RoomController::WinChecking()
{
	// A bonus level ends with its timer, never through its rooms.
	if(IsLevelBonus() || !IsCleared())
		return;
	// Guards only the wave count, so that a repeated call cannot count the final wave twice.
	if(!isWin)
	{
		isWin = true;
		++currentWaveCheck;
		WaveCompleted();
	}
	// The level is won in its last room; a room before it, once cleared, points the way on.
	PhaseManager *phase = PhaseManager::TryGet();
	// Without a phase manager the room is treated as the last one and its clearing wins the level.
	if(phase && !phase->IsLastRoom(*this))
	{
		phase->ShowWayToNextRoom();
		return;
	}
	EventDispatcher::I().PostEvent(this, EventID::Win);
}

// ---- analytics ----

void RoomController::StartGameTimeCountDown()
{
	waveTimePlay = 0;
	StartRoutine("Seconds", SecondsCounterRoutine());
}

engine::Routine RoomController::SecondsCounterRoutine()
{
	for(;;)
	{
		co_await engine::WaitSeconds(1.f);
		++waveTimePlay;
	}
}

void RoomController::WaveCompleted()
{
	if(!GameData::IsInstanceValid())
	{
		waveTimePlay = 0;
		return;
	}
	GameData &data = GameData::I();
	// Numbers waves across the whole game at three per level: the second wave of level 4 is 2 + 12
	// - 3 = 11.
	const int32_t wave = currentWaveCheck + 3 * data.CurrentLevel() - 3;
	// Only a new best wave is saved and tracked; a replayed one just resets the clock.
	if(data.MaxWave() >= wave)
	{
		waveTimePlay = 0;
		return;
	}
	data.SetMaxWave(wave);
	if(TrackingManager *tracking = TrackingManager::TryGet())
		tracking->TrackEvent("win_time_wave_" + std::to_string(wave), {{"timeplay", waveTimePlay}});
	waveTimePlay = 0;
	if(Owner().ActiveInHierarchy())
		StartRoutine("Seconds", SecondsCounterRoutine());
}

void RoomController::WaveFailed()
{
	if(!GameData::IsInstanceValid())
		return;
	const GameData &data = GameData::I();
	// The right side is the number of the wave in progress, one more than the waves done. On level
	// 4 with one wave done it is 1 + 12 - 2 = 11, so a best wave of 10 sends the event for wave 11
	// and a best of 11 sends nothing.
	if(data.MaxWave() < currentWaveCheck + 3 * data.CurrentLevel() - 2)
		if(TrackingManager *tracking = TrackingManager::TryGet())
			tracking->TrackEvent("failed_time_wave_" + std::to_string(data.MaxWave() + 1), {{"timeplay", waveTimePlay}});
}

// ---- bonus level ----

void RoomController::ResetBonusCounters()
{
	const WaveInfo *wave = CurrentWaveInfo();
	// In a bonus level maxZombieOnMap serves twice: as the number a wave releases in all and as
	// the cap on zombies alive. Reads the current wave, so currentWave must be changed before this
	// call.
	maxZombieSpawnOfWave = wave ? wave->maxZombieOnMap : 0;
	countZombieSpawned = 0;
	killedZombieOfWaveLevelBonus = 0;
}

// Also true for an empty list, where the last index is -1.
bool RoomController::IsLastBonusWave() const
{
	return currentWave >= static_cast<int32_t>(ActiveWaves().size()) - 1;
}

void RoomController::SpawZombieLevelBonus()
{
	if(ActiveWaves().empty())
		return;
	bonusPending = true;
	StartRoutine("Bonus", SpawnBonusRoutine());
	if(!IsRoutineRunning("Bonus"))
		bonusPending = false;
}

engine::Routine RoomController::SpawnBonusRoutine()
{
	if(!CurrentWaveInfo())
	{
		bonusPending = false;
		co_return;
	}
	TakeSpawnPoint();
	{
		const WaveInfo &wave = *CurrentWaveInfo();
		zombieCount = GetEngine().Random(engine::RandomStreamId::Gameplay)
		                  .RangeInclusive(engine::TruncToInt32(wave.zombiePerWaveCount.x), engine::TruncToInt32(wave.zombiePerWaveCount.y));
		// Before the last wave, a batch is cut to what the wave has left: with a maximum of 30, 27
		// released and a draw of 5, it becomes 3. The last wave has no such limit.
		if(!IsLastBonusWave())
			zombieCount = std::max(0, std::min(zombieCount, maxZombieSpawnOfWave - countZombieSpawned));
	}
	for(int32_t i = 0; i < zombieCount; ++i)
	{
		const std::optional<ZombieInfo> info = GetInfoZombie();
		GroundPosSpawnZombieController *point = currentGroundSpawn.Live();
		if(info && SpawnOne(*info, point, false, currentWave))
		{
			++currentZombieSpawnedOfRoom;
			++remainZombieOfMap;
			++countZombieSpawned;
			if(point)
				point->PlaySpawnAnim();
		}
		co_await engine::WaitSeconds(kSpawnSpacing);
	}
	const WaveInfo *wave = CurrentWaveInfo();
	// Scaled time, unlike the real-time pause between normal batches.
	co_await engine::WaitSeconds(wave ? wave->coolDownTime : 0.f);
	bonusPending = false;
	CheckCanSpawnZombieLevelBonus();
}

void RoomController::CheckCanSpawnZombieLevelBonus()
{
	// Each of these ends the loop for now; a death may call here again, and a running batch asks
	// by itself when it is done.
	if(bonusPending || LevelEnded() || currentZombieSpawnedOfRoom >= maxZombieSpawnOfWave)
		return;
	// A fully released wave hands over to the next one. The last wave has no successor, so its
	// counters start afresh and it goes on pouring until the level ends.
	if(IsLastBonusWave() || countZombieSpawned >= maxZombieSpawnOfWave)
	{
		if(!IsLastBonusWave())
			++currentWave;
		ResetBonusCounters();
	}
	SpawZombieLevelBonus();
}

void RoomController::RespawnZombieLevelBonus(ZombieBase *zombie)
{
	--currentZombieSpawnedOfRoom;
	--remainZombieOfMap;
	++killedZoombieCount;
	++killedZombieOfWaveLevelBonus;
	if(IsLastBonusWave())
	{
		// In the last wave a death restarts a loop that stopped at the cap.
		if(!bonusPending)
			CheckCanSpawnZombieLevelBonus();
	}
	else if(killedZombieOfWaveLevelBonus >= maxZombieSpawnOfWave)
		CheckCanSpawnZombieLevelBonus();
	if(killedZoombieCount > 0 && killedZoombieCount % kKillBannerEvery == 0)
		KillBanner();
	AddScore(zombie);
	if(const WaveInfo *wave = CurrentWaveInfo())
		CollectCoins(wave->coinOnZombie);
}

// ---- missions ----

void RoomController::ActiveNextMission(bool canRemoveFirstChild)
{
	if(listMissionInRoom.empty())
		return;
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	if(canRemoveFirstChild)
	{
		// The finished mission is switched off before it is erased, as the list entry is the way
		// to reach it here.
		if(currentMissionIndex >= 0 && currentMissionIndex < static_cast<int32_t>(listMissionInRoom.size()))
		{
			if(MissionInLevelController *done = listMissionInRoom[static_cast<size_t>(currentMissionIndex)])
				done->DisableStatusMission();
			listMissionInRoom.erase(listMissionInRoom.begin() + currentMissionIndex);
		}
		if(listMissionInRoom.empty())
		{
			currentMissionIndex = 0;
			return;
		}
	}
	// Every remaining mission can be drawn, so without removal the same one may come up again.
	const std::optional<size_t> index = random.PickIndex(listMissionInRoom.size());
	currentMissionIndex = static_cast<int32_t>(index.value_or(0));
	if(MissionInLevelController *mission = listMissionInRoom[static_cast<size_t>(currentMissionIndex)])
		mission->ActiveStatusMission(false);
}

void RoomController::HideWayPoint(bool hide)
{
	// Needed once the last mission is dropped: the index is then 0 while the list is empty.
	if(currentMissionIndex < 0 || currentMissionIndex >= static_cast<int32_t>(listMissionInRoom.size()))
		return;
	if(MissionInLevelController *mission = listMissionInRoom[static_cast<size_t>(currentMissionIndex)])
		mission->ActiveWaypoint(!hide);
}

// ---- tutorial ----

void RoomController::SpawZombieTutorial(std::function<void()> onDone)
{
	StartRoutine("Tutorial", TutorialRoutine(std::move(onDone)));
}

// The callback is taken by value, so the routine owns it throughout the waits.
engine::Routine RoomController::TutorialRoutine(std::function<void()> onDone)
{
	constexpr int kTutorialZombies = 3;
	for(int i = 0; i < kTutorialZombies; ++i)
	{
		// Waiting before the second and third zombie, rather than after each, makes the final
		// delay run from the last attempt.
		if(i > 0)
			co_await engine::WaitSeconds(kSpawnSpacing);
		const std::optional<ZombieInfo> info = GetInfoZombie();
		if(!info)
			continue;
		if(engine::GameObject *object = SpawnOne(*info, tutorialZombieGroundSpawn, true, 0))
		{
			// Counted as a batch zombie is: its death reports through the same path.
			++currentZombieSpawnedOfRoom;
			++remainZombieOfMap;
			RememberTutorialZombie(*object);
			if(tutorialZombieGroundSpawn)
				tutorialZombieGroundSpawn->PlaySpawnAnim();
		}
	}
	// Real time, so the callback arrives whatever the time scale is.
	co_await engine::WaitRealSeconds(kTutorialDoneDelay);
	if(onDone)
		onDone();
}

} // namespace game

namespace game {

// ---- the pieces the room talks to ----

void RoomController::HandToZombie(engine::GameObject &object, float level, bool tutorial, int32_t waveId, GroundPosSpawnZombieController *point)
{
	ZombieBase *zombie = object.GetComponent<ZombieBase>();
	if(!zombie)
		return;
	// Passing the room itself ties the zombie to this room's ZombieRoom interface, through which
	// its death is counted.
	zombie->SpawInRoom(this, level, tutorial, false, waveId);
	if(point)
		zombie->SetPosGroundSpawn(point->Owner().GetHandle());
}

void RoomController::RememberTutorialZombie(engine::GameObject &object)
{
	if(ZombieBase *zombie = object.GetComponent<ZombieBase>())
		listZombieTutorial.push_back(object.HandleOf(zombie));
}

void RoomController::SetLayerZombieMission(std::string_view layer)
{
	for(const engine::Handle<ZombieBase> &handle : listZombieTutorial)
		if(ZombieBase *zombie = handle.Live())
			zombie->SetSortingLayer(layer);
}

void RoomController::AddScore(ZombieBase *zombie)
{
	if(zombie && ZombieModeManager::Exists())
		ZombieModeManager::Instance().InscreaseScore(zombie->GetZombieScore());
}

void RoomController::CollectCoins(int64_t coins)
{
	if(ZombieModeManager::Exists())
		ZombieModeManager::Instance().CollectCoin(coins);
}

bool RoomController::LevelEnded() const
{
	// Without a level controller there is no result to read, so the level counts as still running.
	if(!ZombieModeManager::Exists())
		return false;
	const ZombieModeManager &level = ZombieModeManager::Instance();
	return level.isWin || level.isLose;
}

void RoomController::TutorialKill()
{
	const PhaseManager *phase = PhaseManager::TryGet();
	// Once the saved tutorial flag is set, kills have no further effect here.
	if(!phase || !phase->gamePlayTutorial || !GameData::IsInstanceValid() || GameData::I().JoystickTut())
		return;
	// The third counted kill brings the tutorial's teammate (once); twenty end the tutorial.
	if(killedZoombieCount == 3)
		phase->gamePlayTutorial->SpawnTutTeammate();
	if(killedZoombieCount >= 20)
		GameData::I().SetJoystickTut(true);
}

void RoomController::HudProgress()
{
	// A room that is not active keeps its counts but leaves the bar to the active one.
	if(GamePlayUI::Exists() && IsActiveRoom())
		GamePlayUI::Instance().CheckZombieProgress(killedZoombieCount, totalZombieOfRoom);
}

void RoomController::HudBossTrack()
{
	if(!GamePlayUI::Exists())
		return;
	// On the stack: entering a room mid-fight allocates nothing. The track has fewer icons.
	std::array<BossType, 16> bosses{};
	// A list longer than the array is cut, so of 20 bosses only the first 16 reach the track.
	const size_t count = std::min(listBossInfor.size(), bosses.size());
	for(size_t i = 0; i < count; ++i)
		bosses[i] = listBossInfor[i].bossType;
	// The span points into the local array and is valid only during this call.
	GamePlayUI::Instance().SetUpBossProgress(std::span<const BossType>(bosses.data(), count));
}

void RoomController::HudBossNotice(BossType boss)
{
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().ActiveBossNotifi(true, boss);
}

void RoomController::KillBanner()
{
	if(GamePlayUI::Exists())
		GamePlayUI::Instance().ActiveKillTextEffect("");
}

bool RoomController::IsActiveRoom() const
{
	const PhaseManager *phase = PhaseManager::TryGet();
	// With no phase manager to name a current room, any room counts as active.
	return !phase || phase->CurrentRoom() == this;
}

} // namespace game
