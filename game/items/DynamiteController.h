#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

class CharacterAudioController;

// The dynamite a boom zombie leaves when it dies (pool kind Dynamite): the zombie calls
// Detonate, which hurts every squad member within its radius, and releases it after the
// burst's duration.
class DynamiteController : public engine::Component {
public:
	int64_t dame = 10;
	float radius = 3.f;
	engine::LayerMask dectectLayermask;
	engine::ParticleSystem *mainParticle = nullptr;
	CharacterAudioController *characterAudioController = nullptr;

	void Detonate();
	// How long the object stays before it goes back to the pool.
	float GetDurationParticle() const;
	void SetDame(int64_t value);

protected:
	void OnCreate() override;
};

} // namespace game
