#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::remote {

// The remote record "SpinConfig": the spin wheel's waiting period and its segments (the
// three lists run in parallel: amount, reward kind and draw weight of each segment).
struct SpinConfig {
	static constexpr const char *kKey = "SpinConfig";

	int32_t TimeResetSpin = 0;                   // hours
	std::vector<int32_t> ListValueSpin;
	std::vector<int32_t> ListTypeSpin;           // ItemResourceType numbers
	std::vector<float> ListPercentageSpin;
	int32_t CoinOnUnlockedSkin = 0;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("TimeResetSpin", self.TimeResetSpin);
		visit("ListValueSpin", self.ListValueSpin);
		visit("ListTypeSpin", self.ListTypeSpin);
		visit("ListPercentageSpin", self.ListPercentageSpin);
		visit("CoinOnUnlockedSkin", self.CoinOnUnlockedSkin);
	}
	// The first rule the record breaks; empty when it may go live. The lists must have
	// one equal, non-zero length, the kinds must be reward kinds the game knows and the
	// weights must be at least 0 with a positive sum.
	std::string Problem() const;
};

} // namespace game::remote
