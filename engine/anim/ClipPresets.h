#pragma once

#include "engine/anim/ClipTable.h"

#include <cstddef>
#include <vector>

namespace engine {

// The keys one preset puts on one of its targets.
struct PresetKeys {
	std::vector<FloatKey> rotate;
	std::vector<Vec2Key> translate;
	std::vector<Vec2Key> scale;
	std::vector<ColourKey> colour;
	std::vector<VisibilityKey> visibility;
};

// Turns a preset into keys for its target number targetIndex (walk cycles alternate
// phase by it); fades start from the slot's setup colour. The preset's times are
// already checked to lie inside the clip.
PresetKeys ExpandPreset(const ClipPreset &preset, float clipDuration, size_t targetIndex, Colour setupColour);

} // namespace engine
