#pragma once

#include "engine/anim/SkeletonData.h"

#include <cstdint>

namespace game {

enum class TypeTurret : int32_t;

// The skeletons of the allied machines, built once from the machine rig kit with their
// clips: a turret of each kind ("form1" folded, "form2" unfolding, "shoot" with its firing
// event), the drone and the small laser drone ("idle", "shoot"). They live as long as the
// process, like every skeleton data instances point at. Null only if a rig fails to build.
class SupportRigs {
public:
	static const engine::SkeletonData *Turret(TypeTurret type);
	static const engine::SkeletonData *Drone();
	static const engine::SkeletonData *LaserDrone();
};

} // namespace game
