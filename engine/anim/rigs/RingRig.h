#pragma once

#include "engine/anim/rigs/RigKit.h"

#include <cstdint>

namespace engine {

enum class RingKind : uint8_t { SpawnHole, ShieldBubble };

// Sizes of a round effect, in world units.
//
// Spawn hole (flat on the ground) bones: root, flat (squashed to a floor ellipse),
// swirl (spins inside it). Slots: hole, swirl, rim.
// Shield bubble (round a character) bones: root, bubble (centre at radius). Slots:
//   bubble (see-through), rim, shine.
struct RingParams {
	RigLook look;
	RingKind kind = RingKind::SpawnHole;
	float radius = 0.5f;
	float flatness = 0.45f;      // the spawn hole's height over width
	float bubbleAlpha = 0.35f;
};

std::optional<SkeletonData> BuildRing(const RingParams &params);

} // namespace engine
