/*
 * Turns a level number and the save's counters into the look of one cell of the level list, and
 * starts that level when its button is pressed. Show works out the state once, keeps it, and
 * derives the frame colour, marks, texts and button from it. Play does not rely on that kept
 * state: it asks LevelSequence again with the save's present counter before it changes anything.
 */
#include "game/shell/ItemSelectLevelController.h"

#include "game/data/GameData.h"
#include "game/level/LevelSequence.h"
#include "game/shell/SceneLoadManager.h"
#include "game/shell/VibrationManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

const engine::Colour kBlue = engine::Colour::Rgb(0x3a, 0x7b, 0xd5);
const engine::Colour kGreen = engine::Colour::Rgb(0x4c, 0xc2, 0x6a);
const engine::Colour kGray = engine::Colour::Rgb(0x4a, 0x50, 0x5e);

void SetActive(engine::GameObject *object, bool active)
{
	if(object)
		object->SetActive(active);
}

} // namespace

ItemSelectLevelController::State ItemSelectLevelController::StateOf(int32_t level, int32_t levelUnlocked)
{
	// levelUnlocked counts from 0 and shown numbers from 1. With levelUnlocked 4, levels 1 to 4
	// are Completed, 5 is Open and 6 is Locked.
	const int32_t mode = levelUnlocked + 1;
	if(level < mode)
		return State::Completed;
	if(level == mode)
		return State::Open;
	return State::Locked;
}

void ItemSelectLevelController::Show(int32_t levelUnlocked, int32_t currentLevel, bool bonus, bool boss)
{
	currLevelMode = levelUnlocked + 1;
	state = StateOf(level, levelUnlocked);
	if(frameAvatarImage)
		frameAvatarImage->SetColour(state == State::Completed ? kBlue : state == State::Open ? kGreen : kGray);
	SetActive(iconLock, state == State::Locked);
	SetActive(completedMark, state == State::Completed);
	// currentLevel counts from 0 as well, so 6 marks cell 7.
	SetActive(currentMark, level == currentLevel + 1 && state != State::Locked);
	SetActive(bonusMark, bonus);
	SetActive(bossMark, boss && !bonus);
	if(levelText)
	{
		levelText->SetText(std::to_string(level));
		levelText->Owner().SetActive(state != State::Locked);
	}
	if(stateText)
		stateText->SetText(state == State::Completed ? "CLEARED" : state == State::Open ? "PLAY" : "LOCKED");
	if(playBtn)
		playBtn->SetInteractable(state != State::Locked);
}

void ItemSelectLevelController::Play()
{
	if(!GameData::IsInstanceValid() || !LevelSequence::CanPlayListedLevel(level, GameData::I().LevelUnlocked()))
		return;
	// Disabled before the load is asked for, so a second press during the fade does not start
	// another one.
	if(playBtn)
		playBtn->SetInteractable(false);
	VibrationManager::Vibrate(GetEngine(), HapticType::Selection);
	// Must come before the load, because the gameplay scene opens on the level the save is on.
	LevelSequence::ChooseListedLevel(GameData::I(), level);
	if(SceneLoadManager *loader = SceneLoadManager::TryGet())
		loader->LoadSceneGamePlay();
}

} // namespace game
