#pragma once

#include "game/items/ItemIngameInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The authored in-level item catalogue the level screen and the shop each hold. Entries
// are looked up by kind: the first one whose kind matches, none when absent.
class ItemIngameData {
public:
	std::vector<ItemIngameInfo> listItemIngame;

	// Null when no entry has that kind.
	const ItemIngameInfo *Find(ItemIngameType type) const;

	// The catalogue shipped with the game: every kind a button can hold.
	static ItemIngameData Default();
	// The entries of a catalogue file's text; false and out untouched when it does not read.
	static bool Parse(std::string_view text, ItemIngameData &out, std::string &error);

private:
	static bool ParseChecked(std::string_view text, ItemIngameData &out, std::string &error);
};

} // namespace game
