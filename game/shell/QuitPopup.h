#pragma once

#include "game/framework/BaseUIMenu.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

// The question the back key asks on the home ("Popup/QuitPopup"): stay (also the back
// key again) or quit the game. Made from its template and cached by the stack.
class QuitPopup : public BaseUIMenu {
public:
	engine::Button *stayButton = nullptr;
	engine::Button *quitButton = nullptr;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
	void Quit();
};

} // namespace game
