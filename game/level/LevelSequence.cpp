#include "game/level/LevelSequence.h"

#include "game/data/GameData.h"

#include <algorithm>

namespace game {

bool LevelSequence::IsBonusLevel(int32_t levelIndex) { return levelIndex > 1 && levelIndex % 2 == 0; }

void LevelSequence::AdvanceAfterWin(GameData &data)
{
	const int32_t won = data.CurrentLevel();
	if(IsBonusLevel(won) && data.LevelBonusPlayed() < won)
		data.SetLevelBonusPlayed(won);
	data.SetCurrentLevel(data.CurrentLevel() + 1);
	// A bonus level already won at the frontier is passed over. The store may have kept
	// the old level (past the last one): the rule reads what it kept.
	const int32_t next = data.CurrentLevel();
	if(data.LevelBonusPlayed() >= data.LevelUnlocked() && next % 2 == 0)
		data.SetCurrentLevel(next + 1);
}

int32_t LevelSequence::WorldForwardLevel(const Counters &c)
{
	const bool overWonBonus = c.CurrentLevel >= 1 && c.CurrentLevel % 2 != 0 && c.LevelBonusPlayed >= c.CurrentLevel + 1;
	return c.CurrentLevel + (overWonBonus ? 2 : 1);
}

int32_t LevelSequence::WorldBackLevel(const Counters &c)
{
	const bool overWonBonus = c.CurrentLevel - 1 > 1 && c.CurrentLevel % 2 != 0 && c.LevelBonusPlayed >= c.CurrentLevel - 1;
	return c.CurrentLevel - (overWonBonus ? 2 : 1);
}

namespace {

LevelSequence::Counters CountersOf(const GameData &data)
{
	return {data.CurrentLevel(), data.LevelUnlocked(), data.LevelBonusPlayed()};
}

} // namespace

void LevelSequence::WorldForward(GameData &data) { data.SetCurrentLevel(WorldForwardLevel(CountersOf(data))); }

void LevelSequence::WorldBack(GameData &data)
{
	// The selector has nothing before the first level.
	data.SetCurrentLevel(std::max(0, WorldBackLevel(CountersOf(data))));
}

void LevelSequence::SkipLevel(GameData &data)
{
	data.SetLevelUnlocked(data.LevelUnlocked() + 1);
	data.SetCurrentLevel(data.CurrentLevel() + 1);
}

bool LevelSequence::CanPlayListedLevel(int32_t levelNumber, int32_t levelUnlocked)
{
	return levelNumber >= 1 && levelNumber <= levelUnlocked + 1;
}

bool LevelSequence::ChooseListedLevel(GameData &data, int32_t levelNumber)
{
	if(!CanPlayListedLevel(levelNumber, data.LevelUnlocked()))
		return false;
	data.SetCurrentLevel(levelNumber - 1);
	return true;
}

} // namespace game
