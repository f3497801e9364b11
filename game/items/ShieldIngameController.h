#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The Shield item pickup lying in a level (pool kind ShieldIngame): a squad member
// touching it collects it into item slot 3, or sees "MAX SLOT" while that slot is taken. Lives on a pooled instance.
class ShieldIngameController final : public ItemKindIngameController {
public:
	ShieldIngameController() : ItemKindIngameController(ItemIngameType::Shield, true) {}
};

} // namespace game
