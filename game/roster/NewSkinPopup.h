#pragma once

#include "game/framework/BaseUIMenu.h"

#include <cstdint>

namespace engine {
class Button;
class SkeletonGraphic;
class Text;
} // namespace engine

namespace game {

// The offer of a character the player just rescued in a level without owning it
// ("Popup/NewCharacterPopup"): the character's preview and its diamond price, with a
// decline button that appears only after a few seconds of real time. Pushed by the HUD
// with the character's id; pushing it uses the offer up, so a declined rescue is not
// offered again. Made from its template and cached.
class NewSkinPopup : public BaseUIMenu {
public:
	static constexpr float kNoThanksDelaySeconds = 3.f;
	static constexpr float kHudOfferDelaySeconds = 0.5f;

	engine::Button *nothanksButton = nullptr;
	engine::Button *getFreeButton = nullptr;
	engine::Button *buyWithDiamondButton = nullptr;
	engine::Text *valueDiamondText = nullptr;
	engine::Text *nameText = nullptr;
	engine::SkeletonGraphic *skeletonGraphic = nullptr;
	int32_t characterIndex = -1;

	// The HUD's step: pushes the offer for the pending rescued character, if any.
	static void OfferPending();

	// Parameter: the character id (int32). Without one it offers the first character of
	// the roster the player does not own, and closes when there is none.
	void Init(const std::vector<std::any> &initParams) override;
	void BuyWithDiamond();
	void NoThanks();

protected:
	void OnMenuCreate() override;

private:
	static int32_t FirstNotOwned();
};

} // namespace game
