#pragma once

#include "game/framework/PopupMenuService.h"

#include "engine/routine/Routine.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

// The starter-pack offer ("Popup/StarterPackPopup"): what the pack holds, the time left
// of the offer and its buy button (a BuyIAP for the starter pack), which is shown only
// while more than a second of the offer is left. Reached as StarterPackPopup::I() while open.
class StarterPackPopup : public PopupMenuService<StarterPackPopup> {
public:
	engine::Button *closeBtn = nullptr;
	engine::Button *buyBtn = nullptr;
	engine::Text *timeText = nullptr;
	engine::Text *diamondText = nullptr;
	engine::Text *itemText = nullptr;
	bool isClicked = false;

	void CheckTimeEvent(float secondsLeft);
	void SetText(const std::string &text);
	void BuyClick();
	void CloseClick();

protected:
	void OnMenuCreate() override;
	void OnMenuEnable() override;
	void OnMenuDisable() override;

private:
	void ShowTimeLeft();
	engine::Routine CountDown();
};

} // namespace game
