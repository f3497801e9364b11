#pragma once

#include "game/items/ItemIngameStatsConfig.h"

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class CharacterAudioController;

// One rocket of the rocket rain (pool kind RocketIngame): placed at its aim point, it
// sends a fireball down from high above and, when the fireball lands, blasts every
// zombie (bosses excepted), crate and barrel within its radius. It goes back to the pool
// 2 s after the blast; a later, stale release from its thrower is ignored by the pool.
class RocketItemIngameController : public engine::Component {
public:
	engine::LayerMask dectectLayermask;
	CharacterAudioController *characterAudioController = nullptr;
	int64_t dame = 100;
	float radius = 2.f;

	void Active();
	void SetData(int64_t value);

	// How many times this rocket has blown up (across its lives).
	int DetonateCount() const { return detonations; }

	// Twice the squad's summed base damage.
	static constexpr float kRocketItemDamePercent = ItemIngameStatsConfig::RocketItemDamePercent;
	static constexpr float kFallSpeed = 50.f;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	void Detonate();

	int detonations = 0;
};

} // namespace game
