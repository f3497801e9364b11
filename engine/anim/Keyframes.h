#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Vec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How a key moves on to the next one: straight, held until the next key, or eased at
// both ends.
enum class CurveType : uint8_t { Linear, Stepped, EaseInOut };

// Keys of the skeleton clips, sorted by time. A key's curve shapes the segment that
// starts at it; before the first key the first value holds, after the last the last.
struct FloatKey {
	float time = 0.f;
	float value = 0.f;
	CurveType curve = CurveType::Linear;
};

struct Vec2Key {
	float time = 0.f;
	Vec2 value;
	CurveType curve = CurveType::Linear;
};

struct ColourKey {
	float time = 0.f;
	Colour value;
	CurveType curve = CurveType::Linear;
};

// Shows the named attachment of a slot from this time on; an empty name hides the slot.
struct AttachmentKey {
	float time = 0.f;
	std::string name;
};

float SampleKeys(std::span<const FloatKey> keys, float time, float fallback);
Vec2 SampleKeys(std::span<const Vec2Key> keys, float time, Vec2 fallback);
Colour SampleKeys(std::span<const ColourKey> keys, float time, Colour fallback);
// The key in force at time (the last one at or before it), or null before the first.
const AttachmentKey *KeyAt(std::span<const AttachmentKey> keys, float time);

// "linear", "stepped", "ease-in-out".
std::optional<CurveType> ParseCurve(std::string_view name);

} // namespace engine
