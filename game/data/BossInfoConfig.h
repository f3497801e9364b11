#pragma once

#include "game/data/ZombieStatsBaseData.h"
#include "game/framework/Enums.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The authored description of one boss: the id its defeats are recorded under, its kind,
// the picture of the boss bar, its stats sheet and its animation data.
struct BossInfoConfig {
	std::string nameBoss;
	int32_t id = 0;
	BossType type = BossType::Boss_1;
	std::string bossIcon;            // sprite name
	std::shared_ptr<const ZombieStatsBaseData> zombieStatsBaseData;
	std::string skeletonDataAsset;
};

} // namespace game
