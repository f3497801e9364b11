#pragma once

#include "engine/core/Settings.h"

#include <string>

namespace game {

// The balance table: every level played settings.balanceSeeds times by the built-in
// bot from a fresh save, one headless run per seed, and per level the share of wins,
// the median length, and the mean kills, coins and revives.
class BalanceReport {
public:
	static std::string Run(const engine::Settings &settings);
};

} // namespace game
