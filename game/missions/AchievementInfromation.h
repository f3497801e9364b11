#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class AchievementRewardType : int32_t { Coin = 0, Diamond = 1 };

// One achievement of the shipped list (assets/data/achievements.json): its key, texts,
// goal and reward. A coin reward is a multiple of the lowest current upgrade cost.
struct AchievementInfromation {
	std::string Key;
	std::string DisplayName;
	std::string Description;
	bool LockOverlay = true;
	AchievementRewardType achievementRewardType = AchievementRewardType::Coin;
	float rewardValue = 0.f;
	bool Spoiler = false;
	bool Progression = false;
	float ProgressGoal = 1.f;
	float NotificationFrequency = 1.f;
	std::string ProgressSuffix;
};

// Where the player stands on one achievement.
struct AchievementState {
	float Progress = 0.f;
	int32_t LastProgressUpdate = 0;
	bool Achieved = false;
	bool Collected = false;
};

} // namespace game
