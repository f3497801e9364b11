#pragma once

#include "engine/anim/rigs/RigKit.h"

namespace engine {

// Sizes of a four-legged animal facing +x (the dog), in world units.
//
// Bones: root (feet), body, head, tail, legFL, legFR, legBL, legBR (hanging down).
// Slots, back to front: legFL, legBL, tail, body, legFR, legBR, head, ear, snout, eye,
// collar (accessory slot).
struct QuadrupedParams {
	RigLook look;
	float bodyLength = 0.6f;
	float bodyHeight = 0.26f;
	float legLength = 0.22f;
	float headSize = 0.26f;
	float tailLength = 0.2f;
	float limbWidth = 0.08f;
};

std::optional<SkeletonData> BuildQuadruped(const QuadrupedParams &params);

} // namespace engine
