#include "game/level/LevelZombieManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/TransitionFX.h"
#include "game/level/LevelFile.h"
#include "game/level/CameraController.h"
#include "game/level/LevelLoader.h"
#include "game/level/PhaseManager.h"
#include "game/level/RoomController.h"
#include "game/store/TrackingManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

int32_t LevelZombieManager::StartAssetNumber(int32_t currentLevel)
{
	return std::clamp(currentLevel + 1, 0, GameConfig::TotalLevel + 1);
}

void LevelZombieManager::OnStart()
{
	// A level asked for before the scene started (a test, the scene builder) is kept.
	if(loadedOnStart || ObjLevel.Get())
		return;
	loadedOnStart = true;
	const int32_t current = GameData::IsInstanceValid() ? GameData::I().CurrentLevel() : 0;
	Load(StartAssetNumber(current));
}

void LevelZombieManager::Load(int32_t indexLevel)
{
	loadedOnStart = true;
	linkLevel = linkResoureLevel + std::to_string(indexLevel);
	if(ObjLevel.Get())
	{
		// One level per scene load: a second level replaces the first and nothing else runs.
		ObjLevel.Get()->SetActive(false);
		ObjLevel.Get()->Destroy();
		StartRoutine(ReplaceLevel(indexLevel));
		return;
	}
	bool fellBack = false;
	if(!Build(indexLevel, fellBack))
		return;
	AfterBuild();
	if(!fellBack)
		UpdateCounters();
}

void LevelZombieManager::LoadLevel(int32_t indexLevel) { StartRoutine(LoadBehindFade(indexLevel)); }

engine::Routine LevelZombieManager::ReplaceLevel(int32_t indexLevel)
{
	co_await engine::WaitWhile([this] { return ObjLevel.Get() != nullptr; });
	bool fellBack = false;
	Build(indexLevel, fellBack);
}

engine::Routine LevelZombieManager::LoadBehindFade(int32_t indexLevel)
{
	bool covered = !TransitionFX::Exists();
	if(!covered)
		TransitionFX::Instance().StartFade([&covered] { covered = true; });
	co_await engine::WaitUntil([&covered] { return covered; });
	Load(indexLevel);
	co_await engine::WaitSeconds(0.2f);
	if(TransitionFX::Exists())
		TransitionFX::Instance().EndFade();
}

bool LevelZombieManager::Build(int32_t indexLevel, bool &fellBack)
{
	// A broken file falls back to the nearest lower level that reads, down to level 1.
	for(int32_t number = indexLevel; number >= 1; --number)
	{
		LevelFile::Result result = LevelFile::ReadAsset(number);
		if(!result.level)
		{
			engine::Log::Error("level " + LevelFile::ResourcePath(number) + " could not be shown");
			continue;
		}
		fellBack = number != indexLevel;
		engine::GameObject &root = LevelLoader::Build(GetScene(), *result.level, &Owner());
		ReservePool(*result.level);
		ObjLevel = root.GetHandle();
		levelData = std::move(result.level);
		builtNumber = number;
		return true;
	}
	engine::Log::Error("no level could be shown for " + linkLevel);
	return false;
}

void LevelZombieManager::ReservePool(const LevelData &level)
{
	PoolingManager *pool = PoolingManager::TryGet();
	if(!pool)
		return;
	// Rooms overlap in time (a room's zombies chase on into the next, the bonus rooms
	// spawn side by side), so their peaks add up.
	std::array<int, EnumCount<NamePrefabPool>()> total{};
	for(const RoomInfo &room : level.rooms)
	{
		std::array<int, EnumCount<NamePrefabPool>()> peak{};
		const auto note = [&peak](NamePrefabPool kind, int count) {
			int &at = peak[static_cast<size_t>(kind)];
			at = std::max(at, count);
		};
		for(const std::vector<WaveInfo> *waves : {&room.listWaveInfo, &room.listWaveInfoEasy, &room.listWaveInfoLevelBonus})
			for(const WaveInfo &wave : *waves)
				for(const ZombieInfo &zombie : wave.listZombieInfo)
					if(zombie.percentageShow > 0.f)
						note(RoomController::GetNameZombiePooling(zombie.zombieType), std::max(0, wave.maxZombieOnMap));
		for(const BossInfor &boss : room.listBossInfor)
			note(RoomController::GetNameBossPooling(boss.bossType), 1);
		for(size_t kind = 0; kind < peak.size(); ++kind)
			total[kind] += peak[kind];
	}
	// Coins lie about until the squad's magnet takes them: room for two per zombie, and
	// for a coin zombie's shower of them on every hit.
	int zombies = 0;
	for(size_t kind = 0; kind < total.size(); ++kind)
		zombies += total[kind];
	total[static_cast<size_t>(NamePrefabPool::CoinIngame)] +=
		2 * zombies + 4 * total[static_cast<size_t>(NamePrefabPool::ZombieCoin)];
	for(size_t kind = 0; kind < total.size(); ++kind)
		if(total[kind] > 0)
			pool->Reserve(static_cast<NamePrefabPool>(kind), total[kind]);
}

void LevelZombieManager::AfterBuild()
{
	if(levelData)
	{
		if(CameraController *camera = CameraController::TryGet())
			camera->SetCameraMinimapZoom(*levelData);
	}
	else
		engine::Log::Error("level " + linkLevel + " has no camera bounds");
	if(PhaseManager *phase = PhaseManager::TryGet())
		phase->SpawnCharacter();
	// Texts that name the level read it again: after a fallback it is not the one asked for.
	EventDispatcher::I().PostEvent(this, EventID::UpdateData);
}

void LevelZombieManager::UpdateCounters()
{
	if(!GameData::IsInstanceValid())
		return;
	GameData &data = GameData::I();
	if(data.CurrentLevel() == data.LevelUnlocked() && data.LevelBonusPlayed() >= data.CurrentLevel())
		data.SetCurrentLevel(data.CurrentLevel() - 1);
	const int32_t n = data.CurrentLevel() + 1;
	TrackingManager *tracking = TrackingManager::TryGet();
	if(tracking)
	{
		tracking->TrackEvent("world_start", AnalyticParams{{"start_world_id_retry", n}});
		tracking->TrackEvent("world_retry_" + std::to_string(n));
	}
	if(data.LevelUnlocked() < data.CurrentLevel())
	{
		if(tracking)
			tracking->TrackEvent("world_start_" + std::to_string(n));
		data.SetLevelUnlocked(data.LevelUnlocked() + 1);
		if(tracking)
			tracking->TrackEvent("world_start", AnalyticParams{{"start_world_id", n}});
	}
}

} // namespace game
