#pragma once

#include "game/framework/Enums.h"

#include <optional>

namespace game {

// Rewards are counted in reward kinds (ItemResourceType) and the squad's items in in-level
// item kinds (ItemIngameType); the two numberings differ (reward Heal is 3, in-level
// RocketRain is 3), so every reward that becomes an item goes through this one table.
class RewardItemKinds {
public:
	// The in-level item a reward kind stands for; none for currencies, squad bonuses and
	// kinds that are no item.
	static std::optional<ItemIngameType> IngameOf(ItemResourceType kind);
	// The item may be kept in stock (heal and rocket rain); the others only ever fill the
	// level's third item slot.
	static bool IsStockItem(ItemResourceType kind);
};

} // namespace game
