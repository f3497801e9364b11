#pragma once

#include "game/data/ItemResourceInfo.h"

#include <cstdint>
#include <vector>

namespace game {

// The authored descriptions of every reward kind the game shows. Loaded once with the
// shipped data.
class ItemResourceData {
public:
	std::vector<ItemResourceInfo> listItemResource;

	// Index of the first entry of that kind, -1 when none.
	int32_t GetIndexItemByType(ItemResourceType type) const;
	// The first entry of that kind; null when none.
	const ItemResourceInfo *ByType(ItemResourceType type) const;
};

} // namespace game
