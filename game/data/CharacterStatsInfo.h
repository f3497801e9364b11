#pragma once

#include "game/data/StatsSheetText.h"

#include <cstdint>
#include <string>

namespace game {

// One level row of a squad character's stats sheet. Gameplay grows the first row by the
// owned level (health with upgradeHealthCoefficient, damage with upgradeDamageCoefficient,
// upgrade costs with upgradeCostCoefficient).
struct CharacterStatsInfo {
	static constexpr size_t kColumns = 12;

	std::string levelName;
	int32_t level = 0;
	int64_t maxHealth = 0;
	int64_t damage = 0;
	float moveSpeed = 0.f;
	float shootSpeed = 0.f;
	float percentCriticalDamage = 0.f;
	float attackRange = 0.f;
	int64_t baseUpgradeCost = 0;
	float upgradeCostCoefficient = 0.f;
	float upgradeHealthCoefficient = 0.f;
	float upgradeDamageCoefficient = 0.f;
	int64_t baseDiamondUpgradeCost = 0;

	// The row of sheet line r (1 for the first line after the header); false with why at
	// the first cell that is missing or not a number.
	static bool FromCells(const StatsSheetText::Cells &cells, size_t r, CharacterStatsInfo &row, std::string &why);
	// What makes a row unusable in play; empty when it is fine.
	std::string Problem() const;
};

} // namespace game
