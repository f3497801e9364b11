#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class Engine;
class GameObject;
class Text;
} // namespace engine

namespace game {

// The gameplay scene's main screen ("MainUI/GameplayMenu"): the home face shown over the
// level before play and the in-level HUD face (GamePlayUI). Play leads to the level
// start; the first play, before the joystick tutorial is done, starts by itself a second
// after the menu shows. Made from its template on the Menu layer and cached by the stack.
class GameplayMenu : public BaseUIMenu {
public:
	engine::GameObject *gamePlayContent = nullptr;
	engine::GameObject *menuContent = nullptr;
	engine::Button *settingButton = nullptr;
	engine::Button *settingHomeButton = nullptr;
	engine::Button *playButton = nullptr;
	engine::GameObject *characterPowerObject = nullptr;
	engine::GameObject *blockClickObj = nullptr;
	// The home face's "Level: N".
	engine::Text *levelText = nullptr;
	// Replace the map spawner's StartGame and StopSpawnZombieIdleInHome when set (tests,
	// tools); unset, the spawner of the scene is called.
	std::function<void()> startPhase;
	std::function<void()> stopIdleZombies;
	// The HUD face is shown; cleared by every scene load.
	inline static bool isGamePlay = false;

	void Init(const std::vector<std::any> &initParams) override;
	// The Play button: ignored once play started.
	void Play();
	// Called when the booster choice before play closes: ignored once play started.
	void CheckPlayCloseBooster();
	void OpenSettting(bool isPlayingGame);

	bool IsHudFaceShown() const;
	bool IsHomeFaceShown() const;
	// The number of the level being played: the one the scene built (a lower one when the
	// asked level's file could not be read), else the player's current level.
	static int32_t LevelOnShow();

protected:
	void OnMenuCreate() override;
	void OnMenuEnable() override;

private:
	void ShowFaces(bool hud, bool home);
	void ShowLevelText();
	void StartPhase();
	void StartPlay();
};

} // namespace game
