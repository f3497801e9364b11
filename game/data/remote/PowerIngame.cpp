/*
 * Checks the power-up cycle's times and strength factor, and returns the first broken rule.
 */
#include "game/data/remote/PowerIngame.h"

#include "game/data/remote/RecordCheck.h"

#include <cmath>

namespace game::remote {

std::string PowerIngame::Problem() const
{
	RecordCheck check;
	check.AtLeastZero("countTimePower", countTimePower);
	check.AtLeastZero("countTimeNormal", countTimeNormal);
	// The comparison already refuses NaN; isfinite is needed to refuse infinity.
	check.Require(powerValue > 0.f && std::isfinite(powerValue), "powerValue must be above 0");
	return check.Problem();
}

} // namespace game::remote
