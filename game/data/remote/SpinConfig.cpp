/*
 * Checks the spin wheel's settings and its parallel segment lists, returning the first broken
 * rule.
 */
#include "game/data/remote/SpinConfig.h"

#include "game/data/remote/RecordCheck.h"
#include "game/framework/EnumNames.h"

#include <cmath>

namespace game::remote {

std::string SpinConfig::Problem() const
{
	RecordCheck check;
	check.AtLeastZero("TimeResetSpin", TimeResetSpin);
	check.AtLeastZero("CoinOnUnlockedSkin", CoinOnUnlockedSkin);
	check.NotEmpty("ListTypeSpin", ListTypeSpin);
	check.Require(ListValueSpin.size() == ListTypeSpin.size() && ListPercentageSpin.size() == ListTypeSpin.size(),
		"ListValueSpin, ListTypeSpin and ListPercentageSpin must have the same length");
	check.AtLeastZero("ListValueSpin", ListValueSpin);
	// A failed length check does not stop the method, so each loop is bounded by the list it
	// reads.
	for(size_t i = 0; i < ListTypeSpin.size(); ++i)
	{
		const int32_t kind = ListTypeSpin[i];
		// Testing kind > 0 first keeps a negative number from being cast to a huge size_t; it
		// refuses 0 too.
		check.Require(kind > 0 && static_cast<size_t>(kind) < EnumCount<ItemResourceType>(),
			"ListTypeSpin[" + std::to_string(i) + "]: " + std::to_string(kind) + " is not a reward kind");
	}
	double sum = 0.0;
	for(size_t i = 0; i < ListPercentageSpin.size(); ++i)
	{
		check.AtLeastZero("ListPercentageSpin[" + std::to_string(i) + "]", ListPercentageSpin[i]);
		sum += ListPercentageSpin[i];
	}
	// The weights need not add up to 100: 1, 1 and 2 pass with a sum of 4.
	check.Require(sum > 0.0 && std::isfinite(sum), "the weights of ListPercentageSpin must add up to more than 0");
	return check.Problem();
}

} // namespace game::remote
