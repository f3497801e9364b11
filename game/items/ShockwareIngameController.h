#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The Shockware item pickup lying in a level (pool kind ShockwareIngame): a squad member
// touching it collects it into item slot 3, or sees "MAX SLOT" while that slot is taken. Lives on a pooled instance.
class ShockwareIngameController final : public ItemKindIngameController {
public:
	ShockwareIngameController() : ItemKindIngameController(ItemIngameType::Shockware, true) {}
};

} // namespace game
