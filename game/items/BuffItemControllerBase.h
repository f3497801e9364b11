#pragma once

#include "game/items/ItemIngameControllerBase.h"

namespace game {

// What the health and speed pickups share: a short throw-out arc, and on the first
// touch by a squad member a buff for every member of the squad list, then the pickup is
// used up. They add nothing to the level's coins.
class BuffItemControllerBase : public ItemIngameControllerBase {
public:
	void SetupStart() override;
	void EffectMoveItem(engine::Vec2 charPos) override;
	void CollectPrivate() override {}

protected:
	// Gives the member its own copy of the pickup's buff (or nothing).
	virtual void ApplyTo(CharacterZombieBase &member) = 0;
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
