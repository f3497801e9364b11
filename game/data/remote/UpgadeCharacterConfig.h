#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::remote {

// The remote record "UpgadeCharacterConfig": diamond upgrade prices per character (index
// 0 is character 0, written as ListPriceDiamonUpgradeChar1). Carried for the remote
// table; the game prices diamond upgrades by formula.
struct UpgadeCharacterConfig {
	static constexpr const char *kKey = "UpgadeCharacterConfig";

	std::array<std::vector<int32_t>, 10> ListPriceDiamonUpgradeChar;

	template<class Self, class Visit>
	static void Fields(Self &self, Visit &&visit)
	{
		for(size_t i = 0; i < self.ListPriceDiamonUpgradeChar.size(); ++i)
			visit("ListPriceDiamonUpgradeChar" + std::to_string(i + 1), self.ListPriceDiamonUpgradeChar[i]);
	}
	std::string Problem() const;
};

} // namespace game::remote
