#pragma once

#include "game/enemies/ZombieBase.h"

#include <cstdint>
#include <vector>

namespace engine {
class SkeletonData;
}

namespace game {

// The class of most zombie kinds (normal, speed, boom, tank, dog, item): picks its attack
// clip and sound by type, and dies with a fall, a fade and a report to its room. The boom
// kind blows itself up at the end of its attack instead of returning to the chase.
class ZombieController : public ZombieBase {
public:
	// Skeletons the normal kind chooses from (one of the first two) at every start.
	std::vector<const engine::SkeletonData *> skeletonDataAssets;

	void InitZombie() override;
	void Attack() override;
	void ActionDeadPrivate() override;
	// Skin "Char/zombie" + skinID.
	void SetSkin(int32_t skinID);

private:
	// The clip's end for the kinds that go back to the chase: idle, then the chase after 0.2 s.
	void BackToChase();
};

} // namespace game
