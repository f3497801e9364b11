#pragma once

#include "game/data/StatsBaseData.h"
#include "game/data/ZombieStatsInfo.h"
#include "game/framework/Enums.h"

namespace game {

// The stats sheet of one zombie kind or boss: its level rows, each stamped with the
// sheet's kind when parsed. Shipped as a CSV file; lives for the whole run.
class ZombieStatsBaseData : public StatsBaseData<ZombieStatsInfo> {
public:
	ZombieType type = ZombieType::Normal;

protected:
	bool RowFromCells(const StatsSheetText::Cells &cells, size_t r, ZombieStatsInfo &row,
		std::string &why) const override
	{
		return ZombieStatsInfo::FromCells(cells, r, type, row, why);
	}
};

} // namespace game
