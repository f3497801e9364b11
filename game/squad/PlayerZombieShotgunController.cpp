/*
 * Turns each shot event into a volley of delayed pellets. SpawnBulletShoot aims and rolls once and
 * queues the pellets in pending; OnUpdate launches them as their delays pass. Death and disabling
 * empty the queue, so pellets still waiting are dropped.
 */
#include "game/squad/PlayerZombieShotgunController.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/squad/CharacterAudioController.h"
#include "game/squad/CharacterShot.h"

#include <algorithm>

namespace game {

void PlayerZombieShotgunController::SetBulletNamePrefab()
{
	SetKeysForSkin(
		NamePrefabPool::ShotgunBullet0, NamePrefabPool::ShotgunBulletMuzzleFlash0, NamePrefabPool::ShotgunBulletHit0);
}

void PlayerZombieShotgunController::SpawnBulletShoot()
{
	engine::GameObject *muzzle = ShotMuzzle();
	if(!isShooting || !muzzle)
		return;
	const engine::Vec2 from = muzzle->GetTransform().Position().XY();
	const float angle = CharacterShot::AimAngleOf(*this, from);
	const CharacterShot::Roll roll = CharacterShot::RollShot(*this);
	CharacterShot::Smoke(*muzzle);
	CharacterShot::AttachedFlash(flashBulletNamePrefab, *muzzle, {0.5f, 0.5f});
	engine::RandomStream &random = GetEngine().Random(engine::RandomStreamId::Gameplay);
	const engine::FrameTime now = Time().Time();
	for(int32_t i = 0; i < countBullet; ++i)
	{
		Pellet pellet;
		// A shot at 10.00 s with a draw of 0.06 makes this pellet due at 10.06 s.
		pellet.due = now.time + random.Range(0.f, 0.1f);
		pellet.frame = now.frame;
		pellet.degrees = angle + CharacterShot::Spread(random, angleInscreaseRandomBullet);
		// The muzzle position is fixed here, so a member who moves before the launch still fires
		// from where the shot was made.
		pellet.at = from;
		pellet.dame = roll.dame;
		pellet.critical = roll.critical;
		pending.push_back(pellet);
	}
	if(characterAudioControl)
		characterAudioControl->ShotAudioClip(ShotSound());
	// The sound controller is tested when the call runs, not when it is set up.
	Invoke("DelayShotPump", 0.2f, [this] {
		if(characterAudioControl)
			characterAudioControl->ShotAudioClip("ShotgunPump");
	});
}

void PlayerZombieShotgunController::OnUpdate(const engine::FrameTime &time)
{
	CharacterZombieBase::OnUpdate(time);
	LaunchDuePellets(time);
}

void PlayerZombieShotgunController::LaunchDuePellets(const engine::FrameTime &time)
{
	if(pending.empty())
		return;
	// A pellet waits as a routine would: never in the frame of its shot, then until its delay has passed.
	due.clear();
	auto ready = [&time](const Pellet &p) { return time.frame > p.frame && time.time >= p.due; };
	// Ready pellets are copied out and removed from pending before the first launch, so pending is
	// not being walked while Launch runs.
	for(const Pellet &pellet : pending)
		if(ready(pellet))
			due.push_back(pellet);
	std::erase_if(pending, ready);
	for(const Pellet &pellet : due)
		CharacterShot::Launch(bulletNamePrefab, pellet.at, pellet.degrees, bulletHitNamePrefab, pellet.dame, pellet.critical);
}

void PlayerZombieShotgunController::SetDeadPrivate() { pending.clear(); }

void PlayerZombieShotgunController::DisableStatusPrivate() { pending.clear(); }

} // namespace game
