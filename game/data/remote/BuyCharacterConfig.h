#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::remote {

// The remote record "BuyCharacterConfig": the coin and the diamond price of every skin
// of characters 0 to 9, by skin index (skin 0 is the character itself). Index 0 of each
// array is character 0, written as ListPriceCoinSkinChar1 / ListPriceDiamonSkinChar1.
struct BuyCharacterConfig {
	static constexpr const char *kKey = "BuyCharacterConfig";

	std::array<std::vector<int32_t>, 10> ListPriceCoinSkinChar;
	std::array<std::vector<int32_t>, 10> ListPriceDiamonSkinChar;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		for(size_t i = 0; i < self.ListPriceCoinSkinChar.size(); ++i)
			visit("ListPriceCoinSkinChar" + std::to_string(i + 1), self.ListPriceCoinSkinChar[i]);
		for(size_t i = 0; i < self.ListPriceDiamonSkinChar.size(); ++i)
			visit("ListPriceDiamonSkinChar" + std::to_string(i + 1), self.ListPriceDiamonSkinChar[i]);
	}
	// Prices must not be negative and the first character's lists must not be empty: every
	// failed lookup falls back to their first price.
	std::string Problem() const;
};

} // namespace game::remote
