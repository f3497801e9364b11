#pragma once

#include "game/framework/Enums.h"

#include <cstdint>

namespace game {

// One reward a mission spot throws out when it is done: how many pickups of a kind.
struct MissionIngameRewardCompleted {
	ItemIngameType itemType = ItemIngameType::Coin;
	int32_t valueSpawn = 0;
};

} // namespace game
