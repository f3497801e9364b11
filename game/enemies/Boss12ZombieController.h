#pragma once

#include "game/enemies/BossZombieBase.h"

#include <string>

namespace game {

// The winged boss: a boss whose wings beat on a second animation track under
// everything its body does. It strikes with "attack" or "attack2" and leaves a green
// burst where it falls.
class Boss12ZombieController : public BossZombieBase {
public:
	static constexpr int kWingTrack = 1;

	std::string wingAnimationReference = "wing";

	void InitZombiePrivate() override;
	void Attack() override;

protected:
	const BossDefeatEntry &DefeatEntry() const override { return BossCatalog::Defeat(game::BossType::Boss_12); }
	void BeforeDie() override;
	void OnDieEnded() override;
};

} // namespace game
