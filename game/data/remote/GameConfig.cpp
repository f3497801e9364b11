/*
 * Checks that the record's whole-number settings are not negative and returns the message for the
 * first that is; the switches have no rule.
 */
#include "game/data/remote/GameConfig.h"

#include "game/data/remote/RecordCheck.h"

namespace game::remote {

std::string GameConfig::Problem() const
{
	RecordCheck check;
	check.AtLeastZero("CoinGetInReward", CoinGetInReward);
	check.AtLeastZero("DiamondGetInReward", DiamondGetInReward);
	check.AtLeastZero("CoinCollect", CoinCollect);
	check.AtLeastZero("ValueXCoinShopFollowUpgrade", ValueXCoinShopFollowUpgrade);
	return check.Problem();
}

} // namespace game::remote
