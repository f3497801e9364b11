/*
 * Looks up reward descriptions by scanning the list from the front.
 */
#include "game/data/ItemResourceData.h"

namespace game {

int32_t ItemResourceData::GetIndexItemByType(ItemResourceType type) const
{
	for(size_t i = 0; i < listItemResource.size(); ++i)
		if(listItemResource[i].type == type)
			return static_cast<int32_t>(i);
	return -1;
}

const ItemResourceInfo *ItemResourceData::ByType(ItemResourceType type) const
{
	const int32_t index = GetIndexItemByType(type);
	// Points into listItemResource, so adding or removing entries can leave it dangling.
	return index < 0 ? nullptr : &listItemResource[static_cast<size_t>(index)];
}

} // namespace game
