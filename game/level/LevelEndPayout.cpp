/*
 * Takes one snapshot of the run for the end popups. With no level controller the time, score and
 * diamonds stay at zero.
 */
#include "game/level/LevelEndPayout.h"

#include "engine/scene/Engine.h"
#include "game/data/GameData.h"
#include "game/level/PhaseManager.h"
#include "game/level/ZombieModeManager.h"

#include <algorithm>

namespace game {

int64_t LevelEndPayout::CoinBase(int64_t coinCollectEndGame, int64_t lowestUpgradeCost)
{
	// With 120 collected and a cheapest upgrade of 200 the base is 200; with 350 collected it is
	// 350.
	return std::max(coinCollectEndGame, lowestUpgradeCost);
}

LevelEndPayout LevelEndPayout::Read(const engine::Engine &engine)
{
	LevelEndPayout payout;
	// Without the progress store the floor is 0, so the collected coins alone decide the base.
	const int64_t lowest = GameData::IsInstanceValid() ? GameData::I().LowestCoinUpgradeCharacterCurrent() : 0;
	int64_t collected = 0;
	if(const ZombieModeManager *level = ZombieModeManager::TryGet())
	{
		const double now = engine::MicrosToSeconds(engine.Time().GameMicros());
		double start = level->startPlayTime;
		if(const PhaseManager *phase = PhaseManager::TryGet())
			start = phase->startSurvivalTime;
		// A start still ahead of the clock counts as 0 seconds, not as a negative time.
		payout.timeSurvival = level->isPlayGame ? static_cast<float>(std::max(0.0, now - start)) : 0.f;
		payout.score = level->score;
		payout.diamonds = level->diamonCollect;
		collected = level->coinCollectEndGame();
	}
	payout.coinBase = CoinBase(collected, lowest);
	return payout;
}

} // namespace game
