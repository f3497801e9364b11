#pragma once

#include "engine/anim/SkeletonData.h"

namespace test {

// A small skeleton for animation tests, built once per process:
//   bones root -> arm (at x 1); slots body (root), hat (root, hidden unless a skin
//   fills it), flash (arm, hidden at setup); skins Default (grey body), Blue (blue
//   body), Hat (green body and a hat).
//   clips: "loop2" 1 s, events "a" at 0.25 and "b" at 0.75;
//          "once" 0.5 s, arm rotation 0 -> 90 linear, event "end" at 0.5;
//          "swing" 1 s, window "hit" 0.2..0.6, event "strike" at 0.4, flash shown 0.2..0.6;
//          "stepped" 1 s, arm rotation 0 -> 90 stepped at 0.5;
//          "eased" 1 s, arm rotation 0 -> 90 ease-in-out.
const engine::SkeletonData &AnimTestSkeleton();

} // namespace test
