/*
 * Derives the offer's remaining time from its start and its period on each call. StarterPackText
 * builds on that figure and puts the sold flag ahead of it.
 */
#include "game/store/PackOfferTime.h"

#include "game/data/FirebaseRemote.h"
#include "game/store/IAPManager.h"
#include "game/data/GameData.h"
#include "game/framework/AbbrevationUtility.h"

#include "engine/core/MathUtil.h"
#include "engine/platform/PlatformServices.h"

#include <algorithm>

namespace game {

int64_t PackOfferTime::PeriodSeconds()
{
	const int64_t hours = IAPManager::LiveConfig().TimeResetEvent;
	// 24 hours give 86400 seconds. A negative setting counts as 0, which also keeps the bounds of
	// the clamp in SecondsLeft in order.
	return engine::SaturatingMultiply(std::max<int64_t>(hours, 0), 3600);
}

int64_t PackOfferTime::SecondsLeft(engine::Engine &engine)
{
	engine::PlatformServices *platform = engine::PlatformServices::Of(engine);
	if(!platform || !GameData::IsInstanceValid())
		return 0;
	const int64_t period = PeriodSeconds();
	const std::optional<engine::LocalDateTime> start = platform->Clock().ParseDateTime(GameData::I().TimeEvent());
	if(!start)
		return period;
	const int64_t elapsed = platform->Clock().NowEpochSeconds() - start->epochSeconds;
	// With a period of 86400 and 3600 seconds elapsed, 82800 remain. A clock that reads earlier
	// than the start makes elapsed negative, and the upper bound then holds the result at the full
	// period.
	return std::clamp<int64_t>(period - elapsed, 0, period);
}

std::string PackOfferTime::StarterPackText(engine::Engine &engine, float &secondsLeft)
{
	const bool sold = GameData::IsInstanceValid() && GameData::I().RemoveStartPack();
	// Written on both paths, so callers can rely on it without setting it first.
	secondsLeft = sold ? 0.f : static_cast<float>(SecondsLeft(engine));
	if(sold)
		return "SOLD";
	return secondsLeft <= 0.f ? "CLOSED" : AbbrevationUtility::AbbrevationTimeHMS(secondsLeft);
}

} // namespace game
