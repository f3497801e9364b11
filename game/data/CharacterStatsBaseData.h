#pragma once

#include "game/data/CharacterStatsInfo.h"
#include "game/data/StatsBaseData.h"

namespace game {

// The stats sheet of one squad character: its level rows, shipped as a CSV file and
// held by the character's configuration for the whole run.
class CharacterStatsBaseData : public StatsBaseData<CharacterStatsInfo> {
protected:
	bool RowFromCells(const StatsSheetText::Cells &cells, size_t r, CharacterStatsInfo &row,
		std::string &why) const override
	{
		return CharacterStatsInfo::FromCells(cells, r, row, why);
	}
};

} // namespace game
