#pragma once

#include "game/data/BossInfoConfig.h"

#include <vector>

namespace game {

// The authored list of the twelve bosses. Loaded once with the shipped data.
class BossConfig {
public:
	std::vector<BossInfoConfig> listBossInfo;

	// The first entry with that id or kind; null when none.
	const BossInfoConfig *ById(int32_t id) const;
	const BossInfoConfig *ByType(BossType type) const;
};

} // namespace game
