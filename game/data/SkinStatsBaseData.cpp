/*
 * Turns a skin index into a name, whatever the index.
 */
#include "game/data/SkinStatsBaseData.h"

namespace game {

std::string SkinStatsBaseData::SkinName(int32_t index) const
{
	if(listSkinStatsInfoData.empty())
		return "No Name";
	if(index >= 0 && static_cast<size_t>(index) < listSkinStatsInfoData.size())
		return listSkinStatsInfoData[static_cast<size_t>(index)].skinName;
	// With three entries, index 3 or -1 ends here.
	return listSkinStatsInfoData.front().skinName;
}

} // namespace game
