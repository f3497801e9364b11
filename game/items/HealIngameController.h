#pragma once

#include "game/items/ItemKindIngameController.h"

namespace game {

// The Heal item pickup lying in a level (pool kind HealIngame): a squad member
// touching it collects it and the squad's heal stock grows by one. Lives on a pooled instance.
class HealIngameController final : public ItemKindIngameController {
public:
	HealIngameController() : ItemKindIngameController(ItemIngameType::Heal, false) {}
};

} // namespace game
