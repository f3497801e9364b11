/*
 * Checks the two numeric advertisement settings and returns the first broken rule, the interval's
 * before the loading time's.
 */
#include "game/data/remote/ApiInfor.h"

#include "game/data/remote/RecordCheck.h"

namespace game::remote {

std::string ApiInfor::Problem() const
{
	RecordCheck check;
	check.AtLeastZero("InterstitialInterval", InterstitialInterval);
	check.AtLeastZero("TimeLoading", TimeLoading);
	return check.Problem();
}

} // namespace game::remote
