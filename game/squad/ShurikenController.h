#pragma once

#include "engine/tween/TweenOptions.h"
#include "game/squad/BulletBase.h"

namespace engine {
class GameObject;
}

namespace game {

// The ninja's spinning star: a projectile whose visible star (childObject) spins for
// the whole flight, one turn a loop, clockwise when thrown to the right and the other
// way when thrown to the left, and disappears where it hits.
class ShurikenController : public BulletBase {
public:
	// The spin of the visible star: an endless z rotation on childObject.
	engine::TweenId shurikenDoAnimation = engine::TweenId::None;
	engine::GameObject *childObject = nullptr;
	bool canRotate = true;
	// Seconds per turn of the spin.
	float spinSeconds = 0.25f;

	// Restarts the spin towards -360 degrees (right) or +360 (left); pauses it when the star may not rotate.
	void SetDirectionRotate(bool isRight);
	// The end rotation of the current spin; 0 when paused.
	float SpinEnd() const { return spinEnd; }

	void SetStatusBullet() override;
	void DestroyBullet(TypeBulletTrigger typeTrigger) override;
	void SetAudioForBulletTrigger(TypeBulletTrigger typeTrigger) override;

protected:
	void OnCreate() override;

private:
	void StopSpin();
	// Starts the spin towards spinEnd when the star is shown.
	void StartSpin();

	float spinEnd = 0.f;
};

} // namespace game
