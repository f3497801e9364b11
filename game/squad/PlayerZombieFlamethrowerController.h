#pragma once

#include "engine/scene/Handle.h"
#include "game/squad/CharacterZombieBase.h"

namespace game {

class FlameThrowerBulletController;

// The flamethrower squad member: holds one pooled flame at its muzzle for its life and
// keeps it burning while it shoots; whatever stands in the flame takes the member's
// rolled damage on entering and about every 0.05 s after, so a power-up raises it at
// once. Lives on the member's object built from "Templates/Flamethrower".
class PlayerZombieFlamethrowerController : public CharacterZombieBase {
public:
	PlayerZombieFlamethrowerController() { type = CharacterNameType::Flamethrower; }

	engine::Handle<FlameThrowerBulletController> flameThrowerBulletControl;

	void Shoot() override;
	void StopShoot() override;
	// The flame burns without firing events.
	void SpawnBulletShoot() override {}
	void SetBulletNamePrefab() override;
	void UpdateStatsPrivate() override;
	void UpdateStatsWithChangeSkin() override;
	void DisableStatusPrivate() override;

	FlameThrowerBulletController *Flame() const;

protected:
	void OnStart() override;

private:
	void TakeFlame();
};

} // namespace game
