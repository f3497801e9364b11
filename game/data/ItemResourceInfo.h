#pragma once

#include "game/framework/Enums.h"

#include <string>

namespace game {

// How one reward or resource kind is shown: name, icon and the description of the
// detail and booster views.
struct ItemResourceInfo {
	std::string nameItem;
	ItemResourceType type = ItemResourceType::None;
	std::string icon;                // sprite name
	std::string detail;
};

} // namespace game
