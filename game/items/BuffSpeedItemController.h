#pragma once

#include "game/items/BuffItemControllerBase.h"
#include "game/items/ItemIngameStatsConfig.h"

#include <memory>

namespace game {

class Buff;

// The speed pickup (pool kind BuffSpeedItem): every squad member moves faster (+0.2)
// for 5 s. Used up on the first touch.
class BuffSpeedItemController final : public BuffItemControllerBase {
public:
	std::shared_ptr<Buff> buff;
	float duration = 5.f;
	float tickSpeed = 0.2f;

	void SetData(float seconds, float speed);

	static constexpr float kSpeedTimeItemDuration = ItemIngameStatsConfig::SpeedTimeItemDuration;
	static constexpr float kSpeedTimeItemValueInscrease = ItemIngameStatsConfig::SpeedTimeItemValueInscrease;

protected:
	void OnCreate() override;
	void ApplyTo(CharacterZombieBase &member) override;
};

} // namespace game
