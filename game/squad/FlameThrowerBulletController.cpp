/*
 * Switches a flame on and off as one unit: particles, damage area and looping sound. OnCreate
 * fills in references that were left unset, and EnableFlame and DisableFlame skip whichever part
 * is still null. SetDame hands the hit numbers straight to the damage area and keeps no copy here.
 */
#include "game/squad/FlameThrowerBulletController.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/items/TriggerDamageEnemyController.h"
#include "game/squad/CharacterAudioController.h"

#include <optional>
#include <string>

namespace game {

void FlameThrowerBulletController::OnCreate()
{
	if(!colliderFlame)
		colliderFlame = Owner().FindChild("ColliderFlame");
	// Searched through colliderFlame, so that lookup has to come first.
	if(!flameTriggerDame && colliderFlame)
		flameTriggerDame = colliderFlame->GetComponent<TriggerDamageEnemyController>();
	if(!flameThrowerParticle)
		flameThrowerParticle = Owner().GetComponentInChildren<engine::ParticleSystem>(true);
	if(!flameAudioSource)
		flameAudioSource = Owner().GetComponentInChildren<CharacterAudioController>(true);
}

void FlameThrowerBulletController::OnStart()
{
	// The stay gate must be allowed before the first EnableFlame can start it.
	if(flameTriggerDame)
		flameTriggerDame->SetCanHitStay(true);
}

void FlameThrowerBulletController::SetDame(int64_t value, bool valueCrit, CharacterZombieBase *charBase)
{
	if(flameTriggerDame)
		flameTriggerDame->SetDame(value, valueCrit, charBase);
}

void FlameThrowerBulletController::EnableFlame()
{
	flameOn = true;
	if(flameThrowerParticle)
		flameThrowerParticle->Play();
	if(colliderFlame)
		colliderFlame->SetActive(true);
	PlayLoopSound(flameAudioSource, "FlameThrowerLoop");
	if(flameTriggerDame)
	{
		flameTriggerDame->SetCanHitStay(true);
		flameTriggerDame->StartHitStay();
	}
}

void FlameThrowerBulletController::DisableFlame()
{
	flameOn = false;
	if(flameThrowerParticle)
		flameThrowerParticle->Stop();
	// Ends the hits while the area is still active; EnableFlame mirrors this by activating the
	// area before StartHitStay.
	if(flameTriggerDame)
		flameTriggerDame->EndHitStay();
	if(colliderFlame)
		colliderFlame->SetActive(false);
	// Stopped without asking whether sound is allowed, so a loop begun before sound was turned off
	// still ends.
	if(flameAudioSource)
		flameAudioSource->StopAudioClip();
}

void FlameThrowerBulletController::PlayLoopSound(CharacterAudioController *emitter, std::string_view name)
{
	AudioManager *sound = AudioManager::TryGet();
	if(!emitter || !emitter->Source() || !sound || !sound->IsSoundAllowed())
		return;
	// With no clip for the name the emitter is left as it was, including a loop already playing.
	if(std::optional<std::string_view> clip = sound->GetAudioClip(name))
	{
		emitter->Source()->SetClip(*clip);
		emitter->SetLoop(true);
		emitter->Play();
	}
}

} // namespace game
