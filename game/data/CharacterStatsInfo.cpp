/*
 * Turns the cells of one sheet line into a stats row and judges whether such a row can be played.
 * The two steps are separate: FromCells only requires the cells to be readable, while the value
 * ranges are left to Problem. A row can therefore load and still be reported as unusable.
 */
#include "game/data/CharacterStatsInfo.h"

namespace game {

bool CharacterStatsInfo::FromCells(const StatsSheetText::Cells &cells, size_t r, CharacterStatsInfo &row,
	std::string &why)
{
	// Filled aside and moved into row only when the whole line reads, so a failure leaves the
	// caller's row unchanged.
	CharacterStatsInfo read;
	// The name follows the sheet line, not the level cell: r = 3 gives "LEVEL 3" whatever column 0
	// holds.
	read.levelName = "LEVEL " + std::to_string(r);
	// The && chain stops at the first cell that fails, so later columns are not read.
	const bool ok = StatsSheetText::Read(cells, 0, "level", read.level, why)
		&& StatsSheetText::Read(cells, 1, "maxHealth", read.maxHealth, why)
		&& StatsSheetText::Read(cells, 2, "damage", read.damage, why)
		&& StatsSheetText::Read(cells, 3, "moveSpeed", read.moveSpeed, why)
		&& StatsSheetText::Read(cells, 4, "shootSpeed", read.shootSpeed, why)
		&& StatsSheetText::Read(cells, 5, "percentCriticalDamage", read.percentCriticalDamage, why)
		&& StatsSheetText::Read(cells, 6, "attackRange", read.attackRange, why)
		&& StatsSheetText::Read(cells, 7, "baseUpgradeCost", read.baseUpgradeCost, why)
		&& StatsSheetText::Read(cells, 8, "upgradeCostCoefficient", read.upgradeCostCoefficient, why)
		&& StatsSheetText::Read(cells, 9, "upgradeHealthCoefficient", read.upgradeHealthCoefficient, why)
		&& StatsSheetText::Read(cells, 10, "upgradeDamageCoefficient", read.upgradeDamageCoefficient, why)
		&& StatsSheetText::Read(cells, 11, "baseDiamondUpgradeCost", read.baseDiamondUpgradeCost, why);
	if(ok)
		row = std::move(read);
	return ok;
}

std::string CharacterStatsInfo::Problem() const
{
	// A zero coefficient zeroes every grown value and a zero animation speed never fires.
	if(maxHealth <= 0)
		return "maxHealth must be above 0";
	if(damage < 0)
		return "damage must not be negative";
	// Written as a negated comparison so that NaN, which compares false with everything, is
	// refused as well.
	if(!(shootSpeed > 0.f))
		return "shootSpeed must be above 0";
	if(!(attackRange > 0.f))
		return "attackRange must be above 0";
	if(moveSpeed < 0.f)
		return "moveSpeed must not be negative";
	if(!(upgradeCostCoefficient > 0.f) || !(upgradeHealthCoefficient > 0.f) || !(upgradeDamageCoefficient > 0.f))
		return "the upgrade coefficients must be above 0";
	if(baseUpgradeCost < 0 || baseDiamondUpgradeCost < 0)
		return "the upgrade costs must not be negative";
	return {};
}

} // namespace game
