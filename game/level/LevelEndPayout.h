#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// What the end popups show and pay, read from the level controller and the progress
// store when a popup opens: the time survived, the score, the coin base (the run's
// coins with the end-of-run boost, never less than the cheapest upgrade of the player's
// characters) and the run's diamonds.
struct LevelEndPayout {
	float timeSurvival = 0.f;
	int32_t score = 0;
	int64_t coinBase = 0;
	int32_t diamonds = 0;

	static LevelEndPayout Read(const engine::Engine &engine);
	static int64_t CoinBase(int64_t coinCollectEndGame, int64_t lowestUpgradeCost);
};

} // namespace game
