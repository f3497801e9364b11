#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The few easing curves the UI animates with (popups, snapping pages, the spin wheel).
// Kept local to the UI so that widgets and animator clips need no tween runner.
enum class UiEase : uint8_t { Linear, OutBack, InBack, InOutQuad, OutQuad };

// The eased value of t, with t clamped to 0..1; back curves overshoot outside 0..1.
float ApplyEase(UiEase ease, float t);
std::optional<UiEase> ParseUiEase(std::string_view name);
std::string_view UiEaseName(UiEase ease);

} // namespace engine
