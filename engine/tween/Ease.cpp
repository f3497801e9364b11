/*
 * Turns normalised time into eased progress and converts between curves and their names. Evaluate
 * fixes both end points itself and leaves most curves in between to tweeny. Both name lookups scan
 * one table, so a new curve needs a case in the switch as well as a row there.
 */
#include "engine/tween/Ease.h"

#include <utility>

#include <tweeny/easing.h>

namespace engine {

float Evaluate(Ease ease, float t)
{
	// The end points are exact whatever the curve's rounding, so a tween lands on its value.
	if(!(t > 0.f))
		return 0.f;
	if(t >= 1.f)
		return 1.f;
	using namespace tweeny;
	// Each tweeny curve runs from 0 to 1, so its result is the progress itself.
	switch(ease)
	{
		case Ease::Linear: return t;
		case Ease::InQuad: return easing::quadraticIn.run(t, 0.f, 1.f);
		case Ease::OutQuad: return easing::quadraticOut.run(t, 0.f, 1.f);
		case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.f, 1.f);
		case Ease::InOutQuart: return easing::quarticInOut.run(t, 0.f, 1.f);
		case Ease::InOutSine: return easing::sinusoidalInOut.run(t, 0.f, 1.f);
		case Ease::OutQuint: return easing::quinticOut.run(t, 0.f, 1.f);
		case Ease::OutBack: return easing::backOut.run(t, 0.f, 1.f);
		case Ease::InBack: return easing::backIn.run(t, 0.f, 1.f);
		case Ease::InOutBack: return easing::backInOut.run(t, 0.f, 1.f);
		case Ease::InOutElastic: return easing::elasticInOut.run(t, 0.f, 1.f);
		case Ease::OutBounce: return easing::bounceOut.run(t, 0.f, 1.f);
		// At t = 0.5 this is 0.125 * (0.5 * -12 + 10) = 0.5, the midpoint.
		case Ease::SmootherStep: return t * t * t * (t * (6.f * t - 15.f) + 10.f);
		case Ease::Custom: return t;
	}
	return t;
}

namespace {

// Custom has no row, so ParseEase finds nothing for it and EaseName falls through to its last
// line.
constexpr std::pair<Ease, std::string_view> kEaseNames[] = {
	{Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
	{Ease::InOutQuart, "InOutQuart"}, {Ease::InOutSine, "InOutSine"}, {Ease::OutQuint, "OutQuint"},
	{Ease::OutBack, "OutBack"}, {Ease::InBack, "InBack"}, {Ease::InOutBack, "InOutBack"},
	{Ease::InOutElastic, "InOutElastic"}, {Ease::OutBounce, "OutBounce"}, {Ease::SmootherStep, "SmootherStep"},
};

} // namespace

std::optional<Ease> ParseEase(std::string_view name)
{
	// The match is exact, including case: "outback" gives none.
	for(const auto &[ease, text] : kEaseNames)
		if(text == name)
			return ease;
	return std::nullopt;
}

std::string_view EaseName(Ease ease)
{
	for(const auto &[value, text] : kEaseNames)
		if(value == ease)
			return text;
	return "Custom";
}

} // namespace engine
