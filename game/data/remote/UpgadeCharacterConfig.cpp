/*
 * Checks every character's diamond upgrade prices for negative values, naming lists from 1 as
 * Fields does; empty lists pass.
 */
#include "game/data/remote/UpgadeCharacterConfig.h"

#include "game/data/remote/RecordCheck.h"

namespace game::remote {

std::string UpgadeCharacterConfig::Problem() const
{
	RecordCheck check;
	for(size_t i = 0; i < ListPriceDiamonUpgradeChar.size(); ++i)
		check.AtLeastZero("ListPriceDiamonUpgradeChar" + std::to_string(i + 1), ListPriceDiamonUpgradeChar[i]);
	return check.Problem();
}

} // namespace game::remote
