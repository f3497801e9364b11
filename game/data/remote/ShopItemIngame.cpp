/*
 * Checks that neither diamond price is negative, and returns the message for the first that is.
 */
#include "game/data/remote/ShopItemIngame.h"

#include "game/data/remote/RecordCheck.h"

namespace game::remote {

std::string ShopItemIngame::Problem() const
{
	RecordCheck check;
	check.AtLeastZero("HealthPackDiamond", HealthPackDiamond);
	check.AtLeastZero("RocketDiamond", RocketDiamond);
	return check.Problem();
}

} // namespace game::remote
