#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Vec.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// What play code shows the player through the level: HUD notices (the boss bar and its
// banner, the mission button, the countdown after a purchase), the camera's shake, and
// achievement progress. The level's play context implements it; tests build their own
// to record what was shown.
class LevelNotices {
public:
	virtual ~LevelNotices() = default;

	virtual void ShakeCamera() = 0;
	virtual void BossNotice(bool active, BossType boss) = 0;
	virtual void BossProgress(double current, double max) = 0;
	// A damage figure rising from a point of the world.
	virtual void ShowDamageNumber(engine::Vec2 at, int64_t value, bool critical) = 0;
	// Shows the mission button with the action it runs, or hides it.
	virtual void ShowMissionAction(std::function<void()> action) = 0;
	virtual void HideMissionAction() = 0;
	virtual void StartCountdown() = 0;
	// Advances the achievement of that id.
	virtual void AddAchievementProgress(std::string_view id, int32_t amount) = 0;
};

} // namespace game
