#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The RocketRain item pickup lying in a level (pool kind RocketRainIngame): a squad member
// touching it collects it and the rocket-rain stock grows by one. Lives on a pooled instance.
class RocketRainIngameController final : public ItemKindIngameController {
public:
	RocketRainIngameController() : ItemKindIngameController(ItemIngameType::RocketRain, false) {}
};

} // namespace game
