#pragma once

#include "engine/anim/rigs/RigKit.h"

namespace engine {

// Sizes of a standing humanoid facing +x (squad members, zombies), in world units.
//
// Bones: root (feet), hips, torso, head, armL, armR (hanging down, length armLength),
// weaponL, weaponR (at the hands, pointing forward), muzzle (tip of weaponR), legL, legR.
// Slots, back to front: back, weaponL, armL, handL, legL, legR, hips, torso, head, eye,
// face, hat, weaponR, armR, handR, muzzle (a flash, hidden until a clip shows it).
// back, face and hat are accessory slots; weaponL and weaponR are parts when the flags
// ask for them, accessory slots otherwise.
struct HumanoidParams {
	RigLook look;
	float legLength = 0.32f;
	float torsoHeight = 0.36f;
	float torsoWidth = 0.34f;
	float headSize = 0.3f;
	float armLength = 0.28f;
	float limbWidth = 0.1f;
	Vec2 weaponSize{0.32f, 0.08f};
	bool weaponRight = true;
	bool weaponLeft = false;
};

std::optional<SkeletonData> BuildHumanoid(const HumanoidParams &params);

} // namespace engine
