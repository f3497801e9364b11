#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The BlackHole item pickup lying in a level (pool kind BlackHoleIngame): a squad member
// touching it collects it into item slot 3, or sees "MAX SLOT" while that slot is taken. Lives on a pooled instance.
class BlackHoleIngameController final : public ItemKindIngameController {
public:
	BlackHoleIngameController() : ItemKindIngameController(ItemIngameType::BlackHole, true) {}
};

} // namespace game
