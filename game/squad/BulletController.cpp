/*
 * Extends the shared end of flight with an impact effect, a sound and the pool return; the base
 * call comes first and reaches the sound override below.
 */
#include "game/squad/BulletController.h"

#include "game/squad/CharacterAudioController.h"

namespace game {

void BulletController::DestroyBullet(TypeBulletTrigger typeTrigger)
{
	BulletBase::DestroyBullet(typeTrigger);
	PlaceEffect(nameHit, 3.f);
	ReleaseSelf(1.f);
}

void BulletController::SetAudioForBulletTrigger(TypeBulletTrigger typeTrigger)
{
	const std::string_view sound = ImpactSoundName(typeTrigger);
	if(characterAudioController && !sound.empty())
		characterAudioController->ShotAudioClip(sound);
}

} // namespace game
