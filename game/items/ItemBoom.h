#pragma once

#include "engine/scene/Component.h"

namespace game {

// A bomb lying in the level: the first squad member to touch it takes it (the squad's
// bomb count grows by one) and the bomb hides.
class ItemBoom : public engine::Component {
public:
	bool hasTarget = false;

protected:
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
