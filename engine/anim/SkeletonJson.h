#pragma once

#include "engine/anim/ClipTable.h"
#include "engine/anim/SkeletonData.h"

#include <optional>
#include <string_view>

namespace engine {

// Reads a whole skeleton (bones, slots, skins, clips) from JSON text. Every problem is
// logged as an error naming sourcePath and the JSON path ("rigs/crate.json:
// skins[0].attachments[2].size: size must be positive"); then nothing is returned.
std::optional<SkeletonData> LoadSkeletonData(std::string_view text, std::string_view sourcePath);

// Reads a clip table ({"clips": [...]}) with the same checks of its form; names of
// bones and slots are checked when a rig kit builds the clips onto its skeleton.
std::optional<ClipTable> LoadClipTable(std::string_view text, std::string_view sourcePath);

} // namespace engine
