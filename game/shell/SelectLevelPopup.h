#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace game {

class ItemSelectLevelController;

// The level list ("Popup/SelectLevelPopup"): every level of the game in a grid, each
// with its state for the save (played, next to play, locked), bonus and boss levels
// marked; a level that may be played opens when pressed. Made from its template and
// cached by the stack; the states are shown afresh at every opening.
class SelectLevelPopup : public BaseUIMenu {
public:
	engine::GameObject *content = nullptr;
	engine::Button *closeButton = nullptr;
	int32_t levelCount = 0;
	std::vector<ItemSelectLevelController *> items;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;

private:
	// Which levels have a boss, read from the level files once.
	std::vector<bool> bossLevels;
};

} // namespace game
