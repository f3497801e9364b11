/*
 * Keeps the visible star's endless spin in step with the projectile's flight. SetDirectionRotate
 * stores the direction in spinEnd, and SetStatusBullet starts the spin once the star is shown, so
 * a direction given while it is hidden is not lost. DestroyBullet ends the spin and clears the
 * direction, so a reused star needs a new one before it turns again.
 */
#include "game/squad/ShurikenController.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/squad/CharacterAudioController.h"

namespace game {

void ShurikenController::OnCreate()
{
	BulletBase::OnCreate();
	if(!childObject)
		childObject = Owner().FindChild("Star");
}

void ShurikenController::SetDirectionRotate(bool isRight)
{
	StopSpin();
	if(!canRotate)
		return;
	// Set before the launch: the star spins this way as soon as the launch shows it.
	spinEnd = isRight ? -360.f : 360.f;
	StartSpin();
}

void ShurikenController::StartSpin()
{
	if(spinEnd == 0.f || !childObject || !childObject->ActiveInHierarchy())
		return;
	// Both SetDirectionRotate and SetStatusBullet can get here in one launch; without the kill,
	// two endless rotations would drive the same child.
	if(shurikenDoAnimation != engine::TweenId::None)
		engine::Tweens::Kill(*childObject, shurikenDoAnimation);
	childObject->GetTransform().SetLocalRotation(0.f);
	engine::TweenOptions options;
	options.loops = -1;
	// Each loop goes on from where the last one ended, 0 to -360 and then to -720, so the turning
	// has no jump.
	options.loopType = engine::LoopType::Incremental;
	shurikenDoAnimation = engine::Tweens::RotateZ(*childObject, spinEnd, spinSeconds, options);
}

void ShurikenController::StopSpin()
{
	if(shurikenDoAnimation != engine::TweenId::None && childObject)
		engine::Tweens::Kill(*childObject, shurikenDoAnimation);
	shurikenDoAnimation = engine::TweenId::None;
	spinEnd = 0.f;
}

void ShurikenController::SetStatusBullet()
{
	BulletBase::SetStatusBullet();
	if(childObject)
		childObject->SetActive(true);
	// Must follow the activation above, since StartSpin does nothing while the star is inactive.
	StartSpin();
}

void ShurikenController::DestroyBullet(TypeBulletTrigger typeTrigger)
{
	BulletBase::DestroyBullet(typeTrigger);
	StopSpin();
	if(childObject)
		childObject->SetActive(false);
	PlaceEffect(NamePrefabPool::PistolBulletHit0, 3.f);
	ReleaseSelf(1.f);
}

void ShurikenController::SetAudioForBulletTrigger(TypeBulletTrigger typeTrigger)
{
	// An empty name means this kind of impact has no sound here.
	const std::string_view sound = ImpactSoundName(typeTrigger);
	if(characterAudioController && !sound.empty())
		characterAudioController->ShotAudioClip(sound);
}

} // namespace game
