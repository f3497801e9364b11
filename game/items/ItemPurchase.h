#pragma once

#include "game/framework/Enums.h"

#include <cstdint>
#include <string_view>

namespace game {

// How a purchase of one in-level item ended.
enum class ItemPurchaseResult : int32_t { Bought = 0, NotEnoughFunds = 1, Refused = 2 };

// Buying one in-level item with coins or diamonds through the progress store: the price
// is checked against the balance, paid, the analytics line sent and one unit added, then
// the data and item events posted. Shared by the item shop and the buy popup. Stateless.
class ItemPurchase {
public:
	static constexpr std::string_view kNotEnoughDiamonds = "Not enough diamonds!";
	static constexpr std::string_view kNotEnoughCoins = "Not enough coins!";
	static constexpr std::string_view kPriceRefused = "This item cannot be bought right now";

	// A negative price, a kind of None or no progress store is refused and changes
	// nothing; a balance below the price changes nothing either.
	// The analytics line names the balance given by trackCoins ("coin_tracking" with the
	// coins, else "diamond_tracking" with the diamonds); the item shop reports coins even
	// for a diamond purchase.
	static ItemPurchaseResult Buy(ItemIngameType type, int64_t price, bool diamonds, bool trackCoins);
	// One unit for a watched ad: the unit and the two events.
	static void Grant(ItemIngameType type);
};

} // namespace game
