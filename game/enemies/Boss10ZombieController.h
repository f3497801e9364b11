#pragma once

#include "game/enemies/BossCharge.h"
#include "game/enemies/BossZombieBase.h"

#include <string>

namespace game {

// The charging boss. Its body is a trigger that other bodies pass through, except
// while it charges: then the collider turns solid and an impulse throws the boss at
// its target from as far as rangeCanAttackSkill1Player, whatever the height
// difference. One attack in five is the charge; the others are a melee swipe. At the
// end of either the boss stops dead and its collider is a trigger again.
class Boss10ZombieController : public BossZombieBase {
public:
	// The next attack clip: "attack" (the charge) or "attack2" (the swipe).
	std::string attack = std::string(BossCharge::kSwipe);
	float rangeCanAttackSkill1Player = 5.f;

	void InitZombiePrivate() override;
	void CheckEnemyFollowPlayer() override;
	void Attack() override;
	// Draws the next attack.
	void RandomAttackAnim();

	bool IsCharging() const { return charging; }

protected:
	const BossDefeatEntry &DefeatEntry() const override { return BossCatalog::Defeat(game::BossType::Boss_10); }

private:
	void EndCharge();
	void SetBodyTrigger(bool trigger);

	bool charging = false;
};

} // namespace game
