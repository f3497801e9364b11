#pragma once

#include "engine/core/Vec.h"
#include "engine/routine/Routine.h"
#include "game/enemies/ZombieBase.h"

namespace engine {
class GameObject;
}

namespace game {

// The acid thrower: keeps chasing until its target is within throwing reach and its
// countdown has run out, then stands and throws a volley of three acid balls, each at
// where the target stood when that throw began; never attacks in melee. Volleys start
// at least timeDelayFire seconds apart, counted from the end of the last one.
class ZombieFireAxitController : public ZombieBase {
public:
	static constexpr int kThrowsPerVolley = 3;
	static constexpr float kThrowHeight = 7.f;
	static constexpr float kThrowSeconds = 1.5f;

	float originalRangeTargetAxit = 9.f;
	float rangeTargetAxit = 9.f;
	engine::GameObject *bulletAxit = nullptr;
	// Launch point of the throws (a child set on the template); null: the zombie itself.
	engine::GameObject *posFire = nullptr;
	float timeDelayFire = 4.f;
	float _timeCountDown = 0.f;
	bool isThrowing = false;
	bool isThrowBoom = false;

	void SetupStatsDataPrivate() override;
	void InitZombiePrivate() override;

protected:
	void OnUpdate(const engine::FrameTime &time) override;

public:
	void CheckEnemyFollowPlayer() override;
	void Attack() override;
	void ActionDeadPrivate() override;

	void SetRangeTargetAxit(float value) { originalRangeTargetAxit = rangeTargetAxit = value; }
	// One throw of a volley at the target's position now.
	void ThrowAxit();

private:
	engine::Routine AttackAxit();
	void Launch(engine::Vec3 to);
};

} // namespace game
