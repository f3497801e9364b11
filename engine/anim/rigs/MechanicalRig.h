#pragma once

#include "engine/anim/rigs/RigKit.h"

#include <cstdint>

namespace engine {

enum class MechanicalKind : uint8_t { Turret, Drone, Plane };

// Sizes of a machine (allied turrets, drones, the supply plane), in world units.
//
// Turret bones: root, base, head, barrel (pointing +x), muzzle. Slots: base, barrel,
//   head, light, muzzle (hidden flash), decal (accessory).
// Drone bones: root, body, rotorL, rotorR, gun, muzzle. Slots: rotorL, rotorR, body,
//   light, gun, muzzle (hidden flash), decal (accessory).
// Plane bones: root, fuselage, wing, tail, propeller, cargo. Slots: cargo (accessory:
//   what it drops), tail, fuselage, cockpit, wing, propeller, decal (accessory).
struct MechanicalParams {
	RigLook look;
	MechanicalKind kind = MechanicalKind::Turret;
	float size = 0.5f;
};

std::optional<SkeletonData> BuildMechanical(const MechanicalParams &params);

} // namespace engine
