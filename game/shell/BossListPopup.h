#pragma once

#include "game/framework/BaseUIMenu.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The boss list ("Popup/BossListPopup"): every boss of the game with its moving
// portrait, its name and how often the player has beaten it; bosses not met yet are
// shown as dark shapes. Made from its template and cached by the stack.
class BossListPopup : public BaseUIMenu {
public:
	engine::GameObject *content = nullptr;
	engine::Text *summaryText = nullptr;

	static void Build(engine::GameObject &root);

	void Init(const std::vector<std::any> &initParams) override;

private:
	struct Card {
		int32_t bossId = 0;
		engine::GameObject *portrait = nullptr;
		engine::Text *nameText = nullptr;
		engine::Text *countText = nullptr;
	};

	void BuildCards();

	std::vector<Card> cards;
};

} // namespace game
