#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Clips everything below it to its rectangle, for drawing and for presses: slot-machine
// reels, scrolling strips. On screen canvases only; the clip is the rectangle's
// screen bounds, so a rotated mask clips to its bounding box.
class RectMask : public Widget {
};

} // namespace engine
