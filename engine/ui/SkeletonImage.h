#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Shows the SkeletonGraphic of its object inside its rectangle on a screen canvas
// (character previews, reward portraits): the skeleton is fitted into the rectangle and
// drawn in the canvas's order, on real time like every screen skeleton.
class SkeletonImage : public Widget {
protected:
	void Draw(UiDrawContext &ctx) override;
};

} // namespace engine
