#pragma once

#include "engine/scene/Services.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Theme;
} // namespace engine

namespace game {

class GamePlayUI;
class HudScaler;

// The home screen's controller on the gameplay menu's home face: the world selector
// (previous and next level), the level list, the boss list and decor screens, and the
// side buttons of the meta-game screens, each shown only while its screen exists; the
// timed pack offer with its countdown and the daily-reward prompt once those screens
// exist. Play itself is the gameplay menu's.
class HomePopup : public engine::SceneService<HomePopup> {
public:
	// A button of the home that opens a screen by its identifier.
	struct ScreenButton {
		engine::Button *button = nullptr;
		std::string identifier;
	};

	engine::Button *starterPackBtn = nullptr;
	engine::Text *starterPackText = nullptr;
	engine::GameObject *worldObject = nullptr;
	engine::Button *nextWorldBtn = nullptr;
	engine::Button *preWorldBtn = nullptr;
	engine::Image *nextWorldDisplayImage = nullptr;
	engine::Image *preWorldDisplayImage = nullptr;
	engine::Text *worldText = nullptr;
	bool canChangeWorld = true;
	int32_t currentIndexPopup = 0;
	engine::Button *characterButton = nullptr;
	// The skin-selection hint: a dim over the home with the squad button lifted above it.
	engine::GameObject *tutSelectSkinObject = nullptr;
	engine::Canvas *characterLift = nullptr;
	bool isShowSelectSkinHome = false;
	std::vector<ScreenButton> screenButtons;

	// Builds the home's own widgets on the face and puts the controller on it.
	static HomePopup &Build(engine::GameObject &face, HudScaler &scaler, const engine::Theme &theme, GamePlayUI *hud);

	float TimeRemaining() const { return timeRemaining; }
	// The world selector: one level on or back, once per showing of the home.
	void SelectWorld(bool isNext);
	// Opens a screen of the home; nothing when it is not registered.
	void Open(std::string_view identifier);
	// The world title for a current level ("WORLD BONUS" on a bonus level).
	static std::string WorldTitle(int32_t currentLevel);
	// Whether the world selector's arrows may be pressed: {previous, next}.
	static std::array<bool, 2> WorldArrows(int32_t currentLevel, int32_t levelUnlocked, int32_t levelBonusPlayed);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	bool HasScreen(std::string_view identifier);
	void ShowScreenButtons();
	void CheckSelectSkinHint();
	void ShowSelectSkinHint(bool shown);
	// The squad button: it closes the hint first while it shows.
	void CharacterBtnClick();
	void ShowWorldSelector();
	void CheckDailyPrompt();
	void CheckPackOffer();
	void CountDown();

	float timeRemaining = 0.f;
};

} // namespace game
