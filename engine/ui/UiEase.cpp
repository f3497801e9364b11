/*
 * Evaluates the UI's easing curves and converts between curves and their names through one table,
 * which both lookups scan.
 */
#include "engine/ui/UiEase.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;

constexpr std::array<std::pair<UiEase, std::string_view>, 5> kNames{{
	{UiEase::Linear, "Linear"},
	{UiEase::OutBack, "OutBack"},
	{UiEase::InBack, "InBack"},
	{UiEase::InOutQuad, "InOutQuad"},
	{UiEase::OutQuad, "OutQuad"},
}};

} // namespace

float ApplyEase(UiEase ease, float t)
{
	t = std::clamp(t, 0.f, 1.f);
	switch(ease)
	{
		case UiEase::Linear:
			return t;
		case UiEase::OutBack:
		{
			const float u = t - 1.f;
			// u runs from -1 to 0, giving 0 at the start and 1 at the end; at t = 0.5 the value is
			// already about 1.09, the overshoot.
			return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
		}
		case UiEase::InBack:
			// The mirror of OutBack: at t = 0.5 it is about -0.09, pulling back before it moves
			// forward.
			return (kBack + 1.f) * t * t * t - kBack * t * t;
		case UiEase::InOutQuad:
			// Both halves meet at 0.5; t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
			return t < 0.5f ? 2.f * t * t : 1.f - (2.f - 2.f * t) * (2.f - 2.f * t) * 0.5f;
		case UiEase::OutQuad:
			return 1.f - (1.f - t) * (1.f - t);
	}
	return t;
}

std::optional<UiEase> ParseUiEase(std::string_view name)
{
	for(const auto &[ease, text] : kNames)
		if(text == name)
			return ease;
	return std::nullopt;
}

std::string_view UiEaseName(UiEase ease)
{
	for(const auto &[e, text] : kNames)
		if(e == ease)
			return text;
	return "Linear";
}

} // namespace engine
