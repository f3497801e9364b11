#pragma once

#include "game/framework/BaseUIMenu.h"

namespace engine {
class GameObject;
}

namespace game {

// The decor screen ("Popup/DecorPopup"): the squad's camp drawn in a frame, with only a
// close button. Made from its template and cached by the stack.
class DecorPopup : public BaseUIMenu {
public:
	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;
};

} // namespace game
