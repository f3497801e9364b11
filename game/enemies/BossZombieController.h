#pragma once

#include "game/enemies/BossZombieBase.h"

namespace engine {
class GameObject;
}

namespace game {

class ZombieAttackCollider;

// The general boss: every kind but the charging and the winged one, told apart by its
// BossType. It chases and strikes like a zombie, swinging "attack" or "attack2" with
// the kind's own sounds; some kinds carry a second hit box (bossCollider2) that opens
// with the first and deals the same damage.
class BossZombieController : public BossZombieBase {
public:
	ZombieAttackCollider *bossCollider2 = nullptr;
	// Kept for the template; no rule reads it.
	engine::GameObject *targetCoinPos = nullptr;

	void Attack() override;
	void SetDamePrivate() override;

protected:
	void OnCreate() override;
	std::string_view AppearSound() const override { return BossCatalog::AppearSound(BossType); }
	bool ReportsEveryFirstPlayKill() const override { return false; }
	bool SlowRunAnimation() const override { return type == ZombieType::Boss; }

private:
	void OnBossAttackEvent(std::string_view eventName);
};

} // namespace game
