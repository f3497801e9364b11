#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {
class GameObject;
class ParticleSystem;
}

namespace game {

class CharacterAudioController;
class CharacterZombieBase;
class TriggerDamageEnemyController;

// The flamethrower's flame: a pooled object held at the muzzle for the member's life
// (replaced on a skin change). While enabled its effect plays, its damage area
// (colliderFlame with a TriggerDamageEnemyController) is on and its looping sound runs.
class FlameThrowerBulletController : public engine::Component {
public:
	engine::ParticleSystem *flameThrowerParticle = nullptr;
	// The object holding the flame's trigger area.
	engine::GameObject *colliderFlame = nullptr;
	CharacterAudioController *flameAudioSource = nullptr;
	TriggerDamageEnemyController *flameTriggerDame = nullptr;

	// Passed on to the damage area; the shooter's roll is used on every hit.
	void SetDame(int64_t value, bool valueCrit, CharacterZombieBase *charBase);
	void EnableFlame();
	void DisableFlame();
	bool IsFlameOn() const { return flameOn; }

	// Starts the sound service's named clip looping on the emitter, when sound is allowed
	// (also the lightning's hum).
	static void PlayLoopSound(CharacterAudioController *emitter, std::string_view name);

protected:
	void OnCreate() override;
	void OnStart() override;

private:
	bool flameOn = false;
};

} // namespace game
