#pragma once

#include "game/squad/CharacterZombieBase.h"

namespace test {

// A squad member that only carries the flags and position set on it: its own start-up,
// per-frame steps and shooting are left out, so a test decides everything. The zombies'
// target and the level controller's squad in tests of those.
class StandInMember : public game::CharacterZombieBase {
public:
	void Shoot() override {}
	void StopShoot() override {}
	void SpawnBulletShoot() override {}

protected:
	void OnCreate() override {}
	void OnEnable() override {}
	void OnStart() override {}
	void OnUpdate(const engine::FrameTime &) override {}
	void OnFixedUpdate(float) override {}
};

} // namespace test
