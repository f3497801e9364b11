#pragma once

#include "game/items/BuffItemControllerBase.h"
#include "game/items/ItemIngameStatsConfig.h"

#include <memory>

namespace game {

class Buff;

// The health pickup (pool kind BuffHealthItem), dropped by crates and zombies: every
// squad member that is not at full health heals over time (2 s, 4 ticks, 12.5 % of its
// maximum health per tick). Used up on the first touch even when nobody was hurt.
class BuffHealthItemController final : public BuffItemControllerBase {
public:
	std::shared_ptr<Buff> buff;
	float duration = 2.f;
	int32_t totalTurn = 4;
	float percentHealth = 10.f;
	float tickHealthPercent = 2.5f;

	void SetData(float seconds, int32_t turns, float percent);

	static constexpr float kHealTimeItemDuration = ItemIngameStatsConfig::HealTimeItemDuration;
	static constexpr int32_t kHealTimeItemTotalTurn = ItemIngameStatsConfig::HealTimeItemTotalTurn;
	static constexpr float kHealTimeItemPercentHealth = ItemIngameStatsConfig::HealTimeItemPercentHealth;

protected:
	void OnCreate() override;
	void ApplyTo(CharacterZombieBase &member) override;
};

} // namespace game
