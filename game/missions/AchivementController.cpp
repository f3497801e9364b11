/*
 * Passes progress given by key on to AchievementManager, which works by list index. OnCreate takes
 * the manager and installs a sink in GameData, OnDestroy clears the sink, and each keyed call goes
 * through Find first, so an unknown key or an absent manager ends in doing nothing.
 */
#include "game/missions/AchivementController.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/scene/Engine.h"
#include "game/data/GameData.h"
#include "game/missions/AchievementManager.h"

namespace game {

void AchivementController::OnCreate()
{
	// Looked up once, so the manager has to exist before this controller is created.
	_achievementManager = AchievementManager::IsInstanceValid() ? &AchievementManager::I() : nullptr;
	// Kills, purchases and upgrades report to the progress store's achievement sink.
	if(GameData::IsInstanceValid())
		GameData::I().achievementProgress = [](std::string_view key, int32_t amount) {
			// Goes through the static Progress and captures nothing, so the sink holds no pointer
			// to this controller.
			Progress(key, static_cast<float>(amount));
		};
}

void AchivementController::OnStart()
{
	engine::PlatformServices *platform = engine::PlatformServices::Of(GetEngine());
	if(!platform || platform->Preferences().GetInt(kDefaultsGivenKey, 0) != 0)
		return;
	// Stored in the preferences before the points are given, so later starts return above.
	platform->Preferences().SetInt(kDefaultsGivenKey, 1);
	for(const char *key : {"22", "18", "19", "21", "20", "06", "17"})
		AddAchievementProgress(key, 1.f);
}

void AchivementController::OnDestroy()
{
	if(GameData::IsInstanceValid())
		GameData::I().achievementProgress = {};
}

void AchivementController::Progress(std::string_view key, float progress)
{
	if(IsInstanceValid())
		I().AddAchievementProgress(key, progress);
}

int AchivementController::Find(std::string_view key)
{
	const int index = _achievementManager ? _achievementManager->FindAchievementIndex(key) : -1;
	if(index < 0 && _achievementManager)
	{
		// The brackets keep one key from matching inside another: with [18] logged, a search for
		// [1] still finds nothing.
		const std::string marked = "[" + std::string(key) + "]";
		if(unknownKeysLogged.find(marked) == std::string::npos)
		{
			unknownKeysLogged += marked;
			engine::Log::Warning("achievements: no achievement has the key \"" + std::string(key) + "\"; its progress is dropped");
		}
	}
	return index;
}

void AchivementController::AddAchievementProgress(std::string_view key, float progress)
{
	if(const int index = Find(key); index >= 0)
		_achievementManager->AddAchievementProgress(index, progress);
}

void AchivementController::SetAchievementProgress(std::string_view key, float progress)
{
	if(const int index = Find(key); index >= 0)
		_achievementManager->SetAchievementProgress(index, progress);
}

void AchivementController::Unlock(std::string_view key)
{
	if(const int index = Find(key); index >= 0)
		_achievementManager->Unlock(index);
}

void AchivementController::ResetAllAchievementState()
{
	if(_achievementManager)
		_achievementManager->ResetAchievementState();
}

} // namespace game
