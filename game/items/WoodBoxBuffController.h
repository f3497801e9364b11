#pragma once

#include "game/items/BreakablePropController.h"

namespace game {

// A breakable crate of the level (tag "WoodBoxBuff"): when it breaks it leaves a health
// or a speed pickup (even odds) and a puff of dust.
class WoodBoxBuffController final : public BreakablePropController {
protected:
	void OnBreak() override;
};

} // namespace game
