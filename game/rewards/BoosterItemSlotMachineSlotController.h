#pragma once

#include "game/data/BoosterItemRewardConfig.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class RewardIconGraphic;

// One reel of the booster slot machine: a strip of symbol rows behind a window, the last
// row repeating the first so that the strip wraps. Spinning steps the strip row by row on
// real time (quick steps, then a last one that overshoots and settles) until the answer's
// row shows, then reports back. The frame shows whether the reel is normal, premium or
// the one taken.
class BoosterItemSlotMachineSlotController : public engine::Component {
public:
	static constexpr float heightOfSlotSprite = 200.f;
	static constexpr int32_t scrollMaxTurn = 2;
	static constexpr float kStepSeconds = 0.1f;
	static constexpr float kLastStepSeconds = 0.5f;

	engine::Button *slotButton = nullptr;
	engine::Image *frameImage = nullptr;
	engine::RectTransform *rectMask = nullptr;
	engine::RectTransform *slotBoosterDisplayObject = nullptr;   // the strip
	std::vector<RewardIconGraphic *> slotSprite;
	std::vector<engine::Text *> valueText;
	engine::Text *nameText = nullptr;
	engine::Text *detailText = nullptr;
	int32_t indexSlot = 0;
	int32_t indexCurrentSlotScroll = 0;
	bool isScrollDone = true;
	bool isSlotPremium = false;

	// Fills the strip from a working list: row k shows entry k, the last row entry 0.
	void SetSymbols(const std::vector<BoosterItemRewardConfig> &list);
	int32_t RowCount() const { return static_cast<int32_t>(shownRows); }
	// The number of one-row steps a spin to answer takes from the current row.
	int32_t StepsTo(int32_t answer) const;
	// Starts the spin; onDone runs when the strip has settled on the answer.
	void Spin(int32_t answer, std::function<void(BoosterItemSlotMachineSlotController &)> onDone);
	// Normal or premium frame, or the frame of the reel taken.
	void ShowFrame(bool selected);
	void SetTexts(std::string name, std::string detail);
	void ShowDetail(bool shown);

private:
	engine::Routine Scroll(int32_t answer);
	float StripY(int32_t row) const;
	void PlaceStrip(float y);
	void EnsureRows(size_t count);

	size_t shownRows = 0;
	std::function<void(BoosterItemSlotMachineSlotController &)> onSpinDone;
};

} // namespace game
