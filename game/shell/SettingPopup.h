#pragma once

#include "game/framework/BaseUIMenu.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The settings popup ("Popup/SettingPopup"), opened from the HUD's pause button in play
// and from the home face: it pauses the game while open and holds the sound, music,
// vibration and fixed-joystick switches, which store to the progress store at once;
// in play it also offers the way home (quit the level), a replay and the skip-level
// reward, and from the home the purchase restore. Closing in play resumes through
// the HUD's countdown, from home at once. Made from its template and cached by the stack.
class SettingPopup : public BaseUIMenu {
public:
	engine::Button *homeButton = nullptr;
	engine::Button *replayButton = nullptr;
	engine::Button *skipLevelButton = nullptr;
	engine::Button *restoreIAPBtn = nullptr;
	// The part shown only when opened from the home face.
	engine::GameObject *homeContent = nullptr;
	engine::Button *closeBtn = nullptr;
	engine::Button *soundToggle = nullptr;
	engine::Button *musicToggle = nullptr;
	engine::Button *vibrateToggle = nullptr;
	engine::Button *joystickToggle = nullptr;
	engine::Text *versionText = nullptr;
	bool isPlayingGame = false;

	static void Build(engine::GameObject &root);

	// One bool parameter: opened during play (true) or from the home face (false).
	void Init(const std::vector<std::any> &initParams) override;
	void ClickSound();
	void ClickMusic();
	void ClickVibrate();
	void ClickJoystick();
	// Close: resume (the countdown in play) and remove the popup; ignored while leaving.
	void ClickClose();
	// Quit the level: an interstitial, then the home face.
	void ClickHome();
	// Play the level again from its start.
	void ReplayClick();
	// A watched rewarded advertisement skips the level; a failed one leaves the game paused
	// behind the popup.
	void SkipLevelClick();
	// Asks the store to hand over again what the player owns; the button shows while the
	// game has its store.
	void RestoreIAPClick();

protected:
	void OnMenuEnable() override;

private:
	void ShowSwitches();
	void Track(std::string_view value);

	bool leaving = false;
};

} // namespace game
