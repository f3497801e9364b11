#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves of tweens, on normalised time. SmootherStep is t^3 (6t^2 - 15t + 10);
// Custom means the tween's own function (TweenOptions::customEase).
enum class Ease {
	Linear,
	InQuad,
	OutQuad,
	InOutQuad,
	InOutQuart,
	InOutSine,
	OutQuint,
	OutBack,
	InBack,
	InOutBack,
	InOutElastic,
	OutBounce,
	SmootherStep,
	Custom,
};

// The curve at t, with t clamped to 0..1 (NaN counts as 0); exactly 0 at 0 and 1 at 1.
// Back and elastic curves leave 0..1 in between. Custom has no function here and reads
// as Linear.
float Evaluate(Ease ease, float t);

// The ease of a name as data files write it ("OutBack"); none for an unknown name or "Custom".
std::optional<Ease> ParseEase(std::string_view name);
std::string_view EaseName(Ease ease);

} // namespace engine
