/*
 * Fires one arrow per shot event, from the muzzle towards the aim point with a random spread
 * added. Shoot only begins a cycle, and only when the member is free to act and no cycle runs; the
 * arrows come later from SpawnBulletShoot.
 */
#include "game/squad/PlayerZombieArcherController.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/squad/CharacterAnimationController.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterShot.h"

namespace game {

void PlayerZombieArcherController::SetBulletNamePrefab()
{
	bulletNamePrefab = GetNameBulletPooling(NamePrefabPool::Arrow0);
	flashBulletNamePrefab = NamePrefabPool::PistolBulletMuzzleFlash0;
}

void PlayerZombieArcherController::Shoot()
{
	if(isDead || isWin || isLose || !canShoot || isShooting)
		return;
	// Cleared before the cycle starts, so that clearing cannot wipe what the cycle sets up.
	if(characterAnimationControl)
		characterAnimationControl->ClearTrack();
	StartShootCycle();
}

void PlayerZombieArcherController::SpawnBulletShoot()
{
	engine::GameObject *muzzle = ShotMuzzle();
	// An event that arrives after the cycle has ended looses no arrow and makes no sound.
	if(!isShooting || !muzzle)
		return;
	const engine::Vec2 from = muzzle->GetTransform().Position().XY();
	const float angle = CharacterShot::AimAngleOf(*this, from);
	const CharacterShot::Roll roll = CharacterShot::RollShot(*this);
	CharacterShot::LooseFlash(NamePrefabPool::PistolBulletMuzzleFlash0, from, angle);
	// The skin's arrow with the shared spread; its impact is the arrow's own.
	bulletNamePrefab = GetNameBulletPooling(NamePrefabPool::Arrow0);
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	CharacterShot::Launch(bulletNamePrefab, from, angle + CharacterShot::Spread(random, angleInscreaseRandomBullet),
		NamePrefabPool::None, roll.dame, roll.critical);
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(ShotSound());
}

} // namespace game
