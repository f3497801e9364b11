#pragma once

#include <cstdint>
#include <string>

namespace game {

// Short texts for numbers and durations shown on coins, prices, damage numbers and
// countdowns. Pure functions: no locale, no state.
class AbbrevationUtility {
public:
	// 1234 -> "1.2K", 1990 -> "1.9K", 2500000 -> "2.5M", 999 -> "999": the largest unit
	// (K, M, B) not above |number|, one decimal digit truncated, never rounded; the
	// sign is written first, so negative numbers read like positive ones.
	static std::string AbbreviateNumber(int64_t number);
	// "hh:mm:ss", each field at least two digits: 3725 -> "01:02:05".
	static std::string AbbrevationTimeHMS(float seconds);
	// "hh:mm:ss" above one hour, otherwise "mm:ss" (so exactly 3600 reads "00:00").
	static std::string AbbrevationTimeAuto(float seconds);
};

} // namespace game
