#pragma once

#include "game/framework/Enums.h"

#include "engine/ui/Graphic.h"

namespace game {

// The drawn icon of a reward kind, one look for every screen that shows rewards: a rimmed
// coin, a cut diamond, a heart with a cross (heal), a rocket, a lightning bolt
// (shockwave), a black hole, a snowflake (freeze), a shield, and the three squad bonuses
// (a red power arrow, a green health cross, a coin stack with a rising arrow). Drawn
// from shapes in the widget's square (the inscribed square of its rectangle); the
// graphic's colour alpha fades the whole icon.
class RewardIconGraphic : public engine::Graphic {
public:
	ItemResourceType Kind() const { return kind; }
	void SetKind(ItemResourceType value) { kind = value; }

protected:
	void OnWidgetCreate() override;
	void Draw(engine::UiDrawContext &ctx) override;

private:
	ItemResourceType kind = ItemResourceType::Coin;
};

} // namespace game
