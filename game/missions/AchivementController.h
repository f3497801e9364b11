#pragma once

#include "engine/scene/Services.h"

#include <string>
#include <string_view>

namespace game {

class AchievementManager;

// The game's door to the achievements, by key: every source of progress (kills, bosses,
// squad deaths, teammates, purchases, upgrades, missions) reaches it through the progress
// sink it installs on the zombies' hook. A key the list does not define is logged once
// and does nothing. On the very first start of the app it gives the upgrade achievements
// of the starting characters their first point.
class AchivementController : public engine::RegisteredService<AchivementController> {
public:
	static constexpr const char *kDefaultsGivenKey = "SettedDefaultAchievement";

	AchievementManager *_achievementManager = nullptr;

	void AddAchievementProgress(std::string_view key, float progress);
	void SetAchievementProgress(std::string_view key, float progress);
	void Unlock(std::string_view key);
	void ResetAllAchievementState();

	// Progress from anywhere in the game; nothing while no controller is alive.
	static void Progress(std::string_view key, float progress = 1.f);

protected:
	void OnCreate() override;
	void OnStart() override;
	void OnDestroy() override;

private:
	int Find(std::string_view key);
	std::string unknownKeysLogged;
};

} // namespace game
