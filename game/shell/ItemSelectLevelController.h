#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

// One level of the level list: its number, a frame coloured by its state (played,
// the one to play next, locked behind a lock), the bonus and boss marks, and the play
// button that opens the level when it may be played.
class ItemSelectLevelController : public engine::Component {
public:
	enum class State { Completed, Open, Locked };

	engine::Image *frameAvatarImage = nullptr;
	engine::Button *playBtn = nullptr;
	engine::GameObject *iconLock = nullptr;
	engine::GameObject *completedMark = nullptr;
	engine::GameObject *currentMark = nullptr;
	engine::GameObject *bonusMark = nullptr;
	engine::GameObject *bossMark = nullptr;
	engine::Text *levelText = nullptr;
	engine::Text *stateText = nullptr;
	// The level number shown, from 1.
	int32_t level = 1;
	int32_t currLevelMode = 0;

	// The state of a shown level number for the save's LevelUnlocked.
	static State StateOf(int32_t level, int32_t levelUnlocked);

	// Shows the state for the save's counters; the marks as the level's file says.
	void Show(int32_t levelUnlocked, int32_t currentLevel, bool bonus, bool boss);
	State CurrentState() const { return state; }
	// The play button: a level that may be played becomes the current one and opens.
	void Play();

private:
	State state = State::Locked;
};

} // namespace game
