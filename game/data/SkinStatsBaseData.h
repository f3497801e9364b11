#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct SkinStatsInfo {
	std::string skinName;
};

// The skin names of one character, by skin index, as the skeletal animation knows them.
// Kept inside the character's configuration.
class SkinStatsBaseData {
public:
	std::vector<SkinStatsInfo> listSkinStatsInfoData;

	// Entry index when it exists, else entry 0, else "No Name".
	std::string SkinName(int32_t index) const;
};

} // namespace game
