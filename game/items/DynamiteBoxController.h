#pragma once

#include "game/items/BreakablePropController.h"

#include "engine/physics/LayerMask.h"

namespace game {

// An explosive barrel of the level (tag "DynamiteBox"): when it breaks it blasts every
// zombie (bosses too), crate and barrel within its radius, so barrels set each other off,
// then leaves fire and shakes the camera.
class DynamiteBoxController final : public BreakablePropController {
public:
	float radius = 3.f;
	engine::LayerMask detectLayermask;
	int64_t dame = 50;

	// Blasts now, whether or not the barrel broke.
	void Detonate();

protected:
	void OnBreak() override;
};

} // namespace game
