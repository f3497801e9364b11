#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class ParticleSystem;
}

namespace game {

// A pooled one-shot effect (blood, sparks, explosion): on every activation its particle
// preset (assets/particles/<name>.json) plays from the start, and once the preset's
// duration plus the particles' linger has passed the object goes back to the pool.
// Looping presets are never released by themselves. Lives on the pooled instance.
class PooledParticleEffect : public engine::Component {
public:
	explicit PooledParticleEffect(std::string presetName, float linger = 0.f);

	engine::ParticleSystem *Particles() const { return particles; }
	// Seconds from activation to release; negative for a looping preset.
	float ReleaseAfter() const;

protected:
	void OnCreate() override;
	void OnEnable() override;

private:
	std::string presetName;
	float linger = 0.f;
	engine::ParticleSystem *particles = nullptr;
};

} // namespace game
