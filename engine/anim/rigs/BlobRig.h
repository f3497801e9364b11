#pragma once

#include "engine/anim/rigs/RigKit.h"

namespace engine {

// Sizes of a round creature (bosses), in world units: a body sitting on the ground,
// eyes, an optional mouth and optional arms or tentacles spread round its lower half.
//
// Bones: root (ground), body (centre), eye0.., mouth, arm0.. (pointing outwards).
// Slots, back to front: arm0.., body, belly, eye0.., pupil0.., mouth, hat and
// accessory (accessory slots).
struct BlobParams {
	RigLook look;
	float radius = 0.6f;
	int eyes = 2;
	float eyeSize = 0.2f;
	bool mouth = true;
	int arms = 0;
	float armLength = 0.5f;
	float armWidth = 0.16f;
};

std::optional<SkeletonData> BuildBlob(const BlobParams &params);

} // namespace engine
