#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <variant>

namespace engine {

// Names one tween or sequence of a TweenRunner; unique in the process. None is never active.
enum class TweenId : uint64_t { None = 0 };

// How a looping tween plays its next loop: from the start again, back the way it came,
// or on from where the last loop ended (a rotation of 360 degrees per loop keeps turning).
enum class LoopType { Restart, Yoyo, Incremental };

// A new end value for ChangeEndValue; its type must match the tween's.
using TweenValue = std::variant<float, Vec2, Vec3, Colour>;

// How a tween plays. speedBased reads the duration argument as units per second: the
// duration becomes distance / speed when the tween starts after its delay. realTime
// tweens count real time, so they run in a paused game. loops -1 loops for ever;
// onComplete runs once when the last loop ends (or on a completing Kill). customEase
// is the curve for Ease::Custom.
struct TweenOptions {
	Ease ease = Ease::Linear;
	float delay = 0.f;
	bool speedBased = false;
	bool realTime = false;
	int loops = 1;
	LoopType loopType = LoopType::Restart;
	std::function<void()> onComplete;
	std::function<float(float)> customEase;
};

} // namespace engine
