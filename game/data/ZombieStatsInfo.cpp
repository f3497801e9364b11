/*
 * Builds one zombie level row from sheet cells and judges whether its values can be used.
 * FromCells only settles that each cell is a number of the right type; the limits on those numbers
 * are checked separately by Problem.
 */
#include "game/data/ZombieStatsInfo.h"

namespace game {

bool ZombieStatsInfo::FromCells(const StatsSheetText::Cells &cells, size_t r, ZombieType type, ZombieStatsInfo &row,
	std::string &why)
{
	// Filled as a local copy first, so row stays untouched when any cell fails.
	ZombieStatsInfo read;
	// The name comes from the line's position, not from its level cell: r = 1 gives "LEVEL 1".
	read.levelName = "LEVEL " + std::to_string(r);
	read.type = type;
	// The && chain stops at the first failure, so why describes the leftmost bad cell. Each
	// field's type picks the Read overload, so level must fit 32 bits while maxHealth may use 64.
	const bool ok = StatsSheetText::Read(cells, 0, "level", read.level, why)
		&& StatsSheetText::Read(cells, 1, "maxHealth", read.maxHealth, why)
		&& StatsSheetText::Read(cells, 2, "damage", read.damage, why)
		&& StatsSheetText::Read(cells, 3, "attackSpeed", read.attackSpeed, why)
		&& StatsSheetText::Read(cells, 4, "moveSpeed", read.moveSpeed, why)
		&& StatsSheetText::Read(cells, 5, "attackRange", read.attackRange, why)
		&& StatsSheetText::Read(cells, 6, "jumpRange", read.jumpRange, why)
		&& StatsSheetText::Read(cells, 7, "rangeTargetAxit", read.rangeTargetAxit, why)
		&& StatsSheetText::Read(cells, 8, "score", read.score, why)
		&& StatsSheetText::Read(cells, 9, "coinPercentage", read.coinPercentage, why)
		&& StatsSheetText::Read(cells, 10, "factorCoin", read.factorCoin, why)
		&& StatsSheetText::Read(cells, 11, "timeBetweenSprintSpeed", read.timeBetweenSprintSpeed, why)
		&& StatsSheetText::Read(cells, 12, "timeEffectiveSprintSpeed", read.timeEffectiveSprintSpeed, why)
		&& StatsSheetText::Read(cells, 13, "percentInscreaseSprintSpeed", read.percentInscreaseSprintSpeed, why);
	if(ok)
		row = std::move(read);
	return ok;
}

std::string ZombieStatsInfo::Problem() const
{
	// factorCoin divides the coin value; a zero attack speed freezes the attack animation.
	if(maxHealth <= 0)
		return "maxHealth must be above 0";
	if(damage < 0)
		return "damage must not be negative";
	// Negating the comparison also refuses NaN, which a plain <= 0 test would let through.
	if(!(factorCoin > 0.f))
		return "factorCoin must be above 0";
	if(!(attackSpeed > 0.f))
		return "attackSpeed must be above 0";
	if(moveSpeed < 0.f || attackRange < 0.f || jumpRange < 0.f || rangeTargetAxit < 0.f)
		return "speeds and ranges must not be negative";
	if(score < 0)
		return "score must not be negative";
	if(coinPercentage < 0.f || coinPercentage > 100.f)
		return "coinPercentage must lie in 0..100";
	if(timeBetweenSprintSpeed < 0.f || timeEffectiveSprintSpeed < 0.f || percentInscreaseSprintSpeed < 0.f)
		return "the sprint values must not be negative";
	return {};
}

} // namespace game
