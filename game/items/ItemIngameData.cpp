#include "game/items/ItemIngameData.h"

namespace game {

const ItemIngameInfo *ItemIngameData::Find(ItemIngameType type) const
{
	for(const ItemIngameInfo &item : listItemIngame)
		if(item.type == type)
			return &item;
	return nullptr;
}

ItemIngameData ItemIngameData::Default() { return {}; }

bool ItemIngameData::Parse(std::string_view, ItemIngameData &, std::string &) { return false; }

} // namespace game
