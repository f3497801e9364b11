#pragma once

#include <cstdint>

namespace game {

// The item constants: heal amounts, pickup durations, item damage shares, the rocket
// count of one rocket rain, the black hole's and freeze area's strength and time, the
// shield times and the booster shares. Class-wide, never changed at run time.
struct ItemIngameStatsConfig {
	static constexpr float HealNormalItemPercent = 50.f;
	static constexpr float HealTimeItemPercentHealth = 50.f;
	static constexpr float HealTimeItemDuration = 2.f;
	static constexpr int32_t HealTimeItemTotalTurn = 4;
	static constexpr float SpeedTimeItemDuration = 5.f;
	static constexpr float SpeedTimeItemValueInscrease = 0.2f;
	static constexpr float ShockwareItemDamePercent = 10.f;
	static constexpr int32_t TotalRocketOneTime = 20;
	static constexpr float RocketItemDamePercent = 2.f;
	static constexpr float BlackHoleItemMagnetForce = 50.f;
	static constexpr float BlackHoleItemTimeActive = 5.f;
	static constexpr float FreezeAreaItemFreezeForcePecent = 80.f;
	static constexpr float FreezeAreaItemTimeActive = 5.f;
	static constexpr float ShieldNormalTimeActive = 5.f;
	static constexpr float ShieldReviveTimeActive = 3.f;
	static constexpr float PercentIncreaseCoinEndgame = 0.3f;
	static constexpr float PercentIncreaseTotalDamageTeamate = 0.25f;
	static constexpr float PercentIncreaseHPTeamate = 0.4f;
};

} // namespace game
