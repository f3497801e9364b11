#pragma once

#include "game/items/AreaItemControllerBase.h"
#include "game/items/ItemIngameStatsConfig.h"

namespace game {

// The black hole item's effect (pool kind BlackHole): after its ball lands it pulls
// every zombie inside its trigger (bosses too) towards a point near its centre for
// timeActiveBlackHole seconds, then lets them go.
class BlackHoleItemController final : public AreaItemControllerBase {
public:
	BlackHoleItemController();

	engine::ParticleSystem *blackHoleVFX = nullptr;
	float magnetForce = 50.f;
	float timeActiveBlackHole = 5.f;

	void ActiveBlackHole();
	void SetData(float force, float seconds);

	static constexpr float kBlackHoleItemMagnetForce = ItemIngameStatsConfig::BlackHoleItemMagnetForce;
	static constexpr float kBlackHoleItemTimeActive = ItemIngameStatsConfig::BlackHoleItemTimeActive;

protected:
	void OnCreate() override;
	void OnFixedUpdate(float step) override;
	engine::ParticleSystem *Effect() const override { return blackHoleVFX; }
	float ActiveSeconds() const override { return timeActiveBlackHole; }
	void Hold(ZombieTarget &zombie, Held &entry) override;
	void Release(ZombieTarget &zombie) override;
};

} // namespace game
