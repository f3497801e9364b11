#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace engine {

// Catches every press on its canvas whatever its own rectangle, so that nothing below
// sees it: the click blocker of an opening popup, the dim behind a popup, a fade. With
// a dim colour it also paints the whole canvas. A screen holding an active blocker
// covers the screen, which is what lets it take the back key.
class InputBlocker : public Widget {
public:
	std::optional<Colour> DimColour() const { return dim; }
	void SetDimColour(std::optional<Colour> colour) { dim = colour; }

protected:
	void Draw(UiDrawContext &ctx) override;
	bool IsRaycastTarget() const override { return true; }
	bool HitTest(Vec2) const override { return true; }

private:
	std::optional<Colour> dim;
};

} // namespace engine
