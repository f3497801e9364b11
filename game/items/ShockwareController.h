#pragma once

#include "game/items/ItemIngameStatsConfig.h"

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class Animator;
class CircleCollider2D;
class ParticleSystem;
} // namespace engine

namespace game {

// The shockwave of the shockwave item (pool kind Shockware): placed at the squad by the
// level controller, it plays its burst and grows its trigger over the area; each zombie
// (bosses excepted), crate and barrel the ring reaches is hit once. Released by the
// level controller 3 s after Active().
class ShockwareController : public engine::Component {
public:
	engine::ParticleSystem *mainParticle = nullptr;
	engine::Animator *animator = nullptr;
	int64_t dame = 1000;
	bool isCritical = true;

	// The trigger that the "Active" state grows; set by the template.
	engine::CircleCollider2D *waveCollider = nullptr;
	// The radius the ring reaches at the end of "Active".
	float maxRadius = 6.f;

	static constexpr float kRestRadius = 0.05f;
	static constexpr float kGrowSeconds = 0.5f;

	void Active();
	void SetDame(int64_t value);

	// Ten times the squad's summed base damage.
	static constexpr float kShockwareItemDamePercent = ItemIngameStatsConfig::ShockwareItemDamePercent;

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(const engine::Contact &contact) override;
};

} // namespace game
