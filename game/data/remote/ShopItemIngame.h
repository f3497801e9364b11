#pragma once

#include <cstdint>
#include <string>

namespace game::remote {

// The remote record "ShopItemIngame": the diamond prices of the heal and rocket-rain items.
struct ShopItemIngame {
	static constexpr const char *kKey = "ShopItemIngame";

	int32_t HealthPackDiamond = 0;
	int32_t RocketDiamond = 0;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("HealthPackDiamond", self.HealthPackDiamond);
		visit("RocketDiamond", self.RocketDiamond);
	}
	// Prices may be 0 but never negative (a negative price would pay the player).
	std::string Problem() const;
};

} // namespace game::remote
