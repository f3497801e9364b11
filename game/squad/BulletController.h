#pragma once

#include "game/squad/BulletBase.h"

namespace game {

// The bullets and pellets of the gun kinds (and of the turret): at the end of flight a
// pooled impact effect of its nameHit kind is placed where it stopped, the impact sound
// plays, and the projectile returns to the pool a second later so its trail can fade.
class BulletController : public BulletBase {
public:
	void DestroyBullet(TypeBulletTrigger typeTrigger) override;
	void SetAudioForBulletTrigger(TypeBulletTrigger typeTrigger) override;
};

} // namespace game
