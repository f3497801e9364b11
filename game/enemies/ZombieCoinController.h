#pragma once

#include "game/enemies/ZombieBase.h"

#include <cstdint>

namespace game {

// The harmless coin carrier of bonus levels: only wanders, spills a coin that pays
// nothing at every hit, may burst into coins when killed, and walks back into the
// ground when the level is won. Reports its death as a bonus-level kill.
class ZombieCoinController : public ZombieBase {
protected:
	// Registers its own Win/Lose/PlayerRevive handlers instead of the base ones.
	void OnCreate() override;

public:
	void InitZombie() override;
	void Attack() override;
	void ActionDeadPrivate() override;
	void SpawnCoin(int32_t min, int32_t max) override;
	void SpawnCoinDead() override;

	static constexpr float kCoinBlastSeconds = 2.f;
};

} // namespace game
