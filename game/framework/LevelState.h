#pragma once

#include "game/framework/Enums.h"

#include <cstdint>

namespace game {

// What play code asks of the level's state and tells it: whether the level is over, the
// coins, booms and items collected, unlocked skins, the bonus phase's clock. The level's
// play context implements it; tests build their own.
class LevelState {
public:
	virtual ~LevelState() = default;

	// Won or lost: items can no longer be used.
	virtual bool IsLevelOver() const = 0;
	virtual void CollectCoin(int64_t value) = 0;
	virtual void CollectBoom(int64_t delta) = 0;
	virtual int64_t BoomCollect() const = 0;
	// Slot 3 already holds an item.
	virtual bool IsItemSlot3Taken() const = 0;
	virtual void CollectItemSlot3(ItemIngameType type) = 0;
	// An item of the HUD's slots was used.
	virtual void UseItemIngame(ItemIngameType type) = 0;
	virtual void SetNewSkinUnlock(int32_t characterId, int32_t skinId) = 0;
	// The bonus phase's time is up.
	virtual bool IsLevelBonusTimeup() const = 0;
};

} // namespace game
