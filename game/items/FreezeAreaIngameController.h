#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The FreezeArea item pickup lying in a level (pool kind FreezeAreaIngame): a squad member
// touching it collects it into item slot 3, or sees "MAX SLOT" while that slot is taken. Lives on a pooled instance.
class FreezeAreaIngameController final : public ItemKindIngameController {
public:
	FreezeAreaIngameController() : ItemKindIngameController(ItemIngameType::FreezeArea, true) {}
};

} // namespace game
