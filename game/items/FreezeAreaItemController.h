#pragma once

#include "game/items/AreaItemControllerBase.h"
#include "game/items/ItemIngameStatsConfig.h"

namespace game {

// The freeze area item's effect (pool kind FreezeAreaItem): after its ball lands every
// zombie inside its trigger (bosses too) moves at a fifth of its speed for timeActiveIce
// seconds; a zombie leaving, or the area closing, gets its base speed back.
class FreezeAreaItemController final : public AreaItemControllerBase {
public:
	FreezeAreaItemController();

	engine::ParticleSystem *iceVFX = nullptr;
	float freezeForcePecent = 80.f;
	float timeActiveIce = 5.f;

	void ActiveFreeze();
	void SetData(float percent, float seconds);

	static constexpr float kFreezeAreaItemFreezeForcePecent = ItemIngameStatsConfig::FreezeAreaItemFreezeForcePecent;
	static constexpr float kFreezeAreaItemTimeActive = ItemIngameStatsConfig::FreezeAreaItemTimeActive;

protected:
	void OnCreate() override;
	engine::ParticleSystem *Effect() const override { return iceVFX; }
	float ActiveSeconds() const override { return timeActiveIce; }
	void OnBallLanded() override;
	void Hold(ZombieTarget &zombie, Held &entry) override;
	void Release(ZombieTarget &zombie) override;
};

} // namespace game
