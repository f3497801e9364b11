#pragma once

#include <cstdint>
#include <string>

namespace game::remote {

// The remote record "GameConfig": reward and shop multipliers and a few feature switches
// (distinct from game::GameConfig, the holder of fixed game constants).
struct GameConfig {
	static constexpr const char *kKey = "GameConfig";

	bool ShowInterSpl = false;
	bool NoInternetBlock = false;
	int32_t CoinGetInReward = 0;
	int32_t DiamondGetInReward = 0;
	int32_t CoinCollect = 0;
	bool UseMinimap = false;
	int32_t ValueXCoinShopFollowUpgrade = 0;   // coin packs scale with upgrade costs by this

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		visit("ShowInterSpl", self.ShowInterSpl);
		visit("NoInternetBlock", self.NoInternetBlock);
		visit("CoinGetInReward", self.CoinGetInReward);
		visit("DiamondGetInReward", self.DiamondGetInReward);
		visit("CoinCollect", self.CoinCollect);
		visit("UseMinimap", self.UseMinimap);
		visit("ValueXCoinShopFollowUpgrade", self.ValueXCoinShopFollowUpgrade);
	}
	// The first rule the record breaks; empty when it may go live.
	std::string Problem() const;
};

} // namespace game::remote
