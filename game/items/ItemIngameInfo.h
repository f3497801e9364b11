#pragma once

#include "game/framework/Enums.h"

#include "engine/core/Colour.h"

#include <cstdint>
#include <string>

namespace game {

// One entry of the in-level item catalogue: the name the shop shows, the kind, the icon
// (a procedural picture: a theme shape name and its colour) and the cool-down after a use.
struct ItemIngameInfo {
	std::string nameItem;
	ItemIngameType type = ItemIngameType::None;
	// The icon's shape ("Disc", "RoundedRect", ...); empty means no picture.
	std::string icon;
	engine::Colour iconColour = engine::Colour::White();
	float timeCountdownUse = 0.f;
};

} // namespace game
