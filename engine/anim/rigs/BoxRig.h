#pragma once

#include "engine/anim/rigs/RigKit.h"

#include <cstdint>

namespace engine {

enum class BoxKind : uint8_t { Crate, Cage, Prop };

// Sizes of a box-like prop standing on the ground, in world units.
//
// Crate bones: root, body (centre), lid. Slots: body, plankA, plankB, lid, mark (accessory).
// Cage bones: root, body, door. Slots: inside (accessory: who is caught), floor,
//   bar0.., top, door, mark (accessory).
// Prop bones: root, body. Slots: body (propShape), mark (accessory).
struct BoxParams {
	RigLook look;
	BoxKind kind = BoxKind::Crate;
	Vec2 size{0.6f, 0.6f};
	int bars = 4;
	ShapeKind propShape = ShapeKind::RoundedRect;
};

std::optional<SkeletonData> BuildBox(const BoxParams &params);

} // namespace engine
