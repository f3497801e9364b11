#pragma once

#include "game/data/StatsSheetText.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <string>

namespace game {

// One level row of a zombie's or a boss's stats sheet. The fields are in the order the
// game declares them; the sheet's columns follow another order (health is column 1).
struct ZombieStatsInfo {
	static constexpr size_t kColumns = 14;

	std::string levelName;
	int32_t level = 0;
	ZombieType type = ZombieType::Normal;
	int64_t damage = 10;
	float attackSpeed = 1.f;
	int64_t maxHealth = 20;
	float moveSpeed = 4.f;
	float attackRange = 1.f;
	float jumpRange = 4.f;
	float rangeTargetAxit = 9.f;
	int32_t score = 0;
	float coinPercentage = 0.f;
	float factorCoin = 1.f;
	float timeBetweenSprintSpeed = 0.f;
	float timeEffectiveSprintSpeed = 0.f;
	float percentInscreaseSprintSpeed = 0.f;

	// The row of sheet line r (1 for the first line after the header), of the sheet's kind.
	static bool FromCells(const StatsSheetText::Cells &cells, size_t r, ZombieType type, ZombieStatsInfo &row,
		std::string &why);
	// What makes a row unusable in play; empty when it is fine.
	std::string Problem() const;
};

} // namespace game
