#pragma once

#include "game/items/ItemIngameInfo.h"

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenOptions.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class RewardIconGraphic;

// One of the three item buttons of the level screen. Slots 1 and 2 hold the stocked
// kinds (heal, rocket rain) whose counts live in the progress store; slot 3 holds one
// picked-up item, used once. A use hands the kind to the level controller and, for a
// stocked kind, spends one unit and starts a cool-down counted in game seconds. Lives
// on its button object under the HUD; the pieces below are filled by the HUD builder.
class UseItemIngameSlotController : public engine::Component {
public:
	engine::Button *useButton = nullptr;
	engine::Image *plusIconImage = nullptr;
	engine::Image *circleFrameImage = nullptr;
	engine::Image *circleInsideImage = nullptr;
	engine::Image *iconImage = nullptr;
	// The item's drawn icon over its coloured badge (heart, rocket, shield, ...).
	RewardIconGraphic *kindIcon = nullptr;
	engine::Image *fillImage = nullptr;
	engine::Text *amountText = nullptr;
	engine::Text *countdownText = nullptr;
	float timeCountdown = 0.f;
	bool isItemCanUse = true;
	// The item in this slot; none when the slot is empty.
	std::optional<ItemIngameInfo> info;

	// Heal and rocket rain have counts; every other kind is a one-shot pickup.
	static bool IsStockedKind(ItemIngameType type);
	// The icon that draws a kind; None for kinds without one.
	static ItemResourceType IconOf(ItemIngameType type);

	// Puts the item (or none) into the button, hides the cool-down and refreshes.
	void SetupStart(const ItemIngameInfo *item);
	void SetupStart(std::nullopt_t) { SetupStart(static_cast<const ItemIngameInfo *>(nullptr)); }
	// The button's click: refused while the level is won or lost, during the cool-down and
	// when empty; a stocked kind out of stock pauses and opens the buy popup; a heal when
	// nobody is hurt does nothing.
	void UseItem();
	// Refreshes the count, the "+" and the colours.
	void UpdateAmountValue();

	ItemIngameType Type() const { return info ? info->type : ItemIngameType::None; }
	// Holds an item that a press would use now.
	bool IsAvailable() const;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	engine::Routine CountdownTime();
	void ShowCountdownText();

	engine::TweenId fillTween = engine::TweenId::None;
};

} // namespace game
