#pragma once

#include <cstdint>

namespace game {

class GameData;

// Which level comes after which: the advance after a win, the world selector of the
// home screen, the skip-level reward and the level list rule. Bonus levels are the even
// indices from 2 up. The pure forms work on a copy of the counters; the GameData forms
// store through the progress store, whose own limits (CurrentLevel at most the level
// count, LevelUnlocked capped) apply.
class LevelSequence {
public:
	struct Counters {
		int32_t CurrentLevel = 0;
		int32_t LevelUnlocked = -1;
		int32_t LevelBonusPlayed = -1;
	};

	static bool IsBonusLevel(int32_t levelIndex);

	// After a win: mark a won bonus, then step on, skipping a bonus already won at the frontier.
	static void AdvanceAfterWin(GameData &data);
	// The world selector: one level on (two over a bonus already won) or back.
	static int32_t WorldForwardLevel(const Counters &c);
	static int32_t WorldBackLevel(const Counters &c);
	static void WorldForward(GameData &data);
	static void WorldBack(GameData &data);
	// The skip-level reward: both counters one on (the caller reloads the scene).
	static void SkipLevel(GameData &data);
	// The level list: shown level number L may be played when L <= LevelUnlocked + 1.
	static bool CanPlayListedLevel(int32_t levelNumber, int32_t levelUnlocked);
	// Sets CurrentLevel to L - 1 when allowed; false otherwise (the caller reloads).
	static bool ChooseListedLevel(GameData &data, int32_t levelNumber);
};

} // namespace game
