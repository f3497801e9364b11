#pragma once

#include "game/framework/Enums.h"

#include <cstdint>
#include <vector>

namespace game {

// One symbol a reel of the booster slot machine can land on: a reward kind with the
// amounts it may give (one is drawn each time the machine opens).
struct BoosterItemRewardConfig {
	int32_t id = 0;   // its position in its list
	ItemResourceType itemResourceType = ItemResourceType::None;
	std::vector<int64_t> valueReward;
	bool canAddToSlotMachine = true;
};

// The authored symbols of the two normal reels and of the premium reel. Entry 0 of each
// list is a currency that is never excluded, so a reel always has something to land on.
struct BoosterRewardData {
	std::vector<BoosterItemRewardConfig> normalRewardConfig;
	std::vector<BoosterItemRewardConfig> premiumRewardConfig;
};

} // namespace game
