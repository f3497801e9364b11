#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

// The reveal of a skin found in the level, shown before the win or lose popup: the
// character in its new skin ("B" + skin id) and a claim button; closing it opens the
// win popup after a win and the lose popup after a loss.
class NewUnlockItemPopup : public BaseUIMenu {
public:
	engine::GameObject *blockClickObj = nullptr;
	engine::GameObject *characterSkeleton = nullptr;
	engine::Text *skinText = nullptr;
	engine::Button *claimButton = nullptr;
	bool isWin = false;
	int32_t charId = 0;
	int32_t skinId = 0;

	static void Build(engine::GameObject &root);

	// Parameters: character id, skin id, won flag (all optional; missing ones keep their value).
	void Init(const std::vector<std::any> &initParams) override;
	void Init(int32_t characterId, int32_t skin, bool won);
	void Claim();

protected:
	void OnMenuDisable() override;
};

} // namespace game
