#pragma once

#include "game/enemies/BossCatalog.h"
#include "game/enemies/ZombieBase.h"

#include <cstdint>
#include <string_view>

namespace game {

struct BossInfoConfig;

// What the three boss classes share on top of ZombieBase: their kind and configuration
// entry, the appear sound at creation, the laugh when the squad falls, and the death:
// the "die" clip and fade-out, the haptic pulse, the analytics event, achievement and
// die sound of the kind, the defeat record in the progress store, the tutorial skin,
// the report to the room and the hidden boss bar. A pooled object like every zombie;
// a boss never reports through RespawZombie.
class BossZombieBase : public ZombieBase {
public:
	static constexpr float kBossMoveSpeedAnim = 0.1f;
	static constexpr int32_t kTutorialSkinCharacter = 0;
	static constexpr int32_t kTutorialSkin = 2;

	game::BossType BossType = game::BossType::Boss_1;
	const BossInfoConfig *bossInfoConfig = nullptr;
	int64_t valueCollect = 0;

	void ActionDeadPrivate() override;

	// Times this object ran its defeat bookkeeping (tests and tools).
	int DefeatCount() const { return defeatCount; }

protected:
	// Binds the parts, registers the boss's own Win/Lose/PlayerRevive handlers, looks
	// up the configuration entry and plays the appear sound.
	void OnCreate() override;

	virtual std::string_view AppearSound() const { return "Boss1ZombieAppear"; }
	// Whether the run animation uses the slower boss factor.
	virtual bool SlowRunAnimation() const { return true; }
	// The row of the defeat table this class reports.
	virtual const BossDefeatEntry &DefeatEntry() const { return BossCatalog::Defeat(BossType); }
	// False: the first-play event goes out only for a boss not yet recorded as defeated.
	virtual bool ReportsEveryFirstPlayKill() const { return true; }
	// Before "die" starts (the winged boss clears its overlay tracks).
	virtual void BeforeDie() {}
	// When "die" ends, before the fade-out.
	virtual void OnDieEnded() {}

	// The shared end of an attack clip: "idle" looping and the chase again 0.2 s later.
	void EndBossAttack();
	// "attack" or "attack2", one in two.
	std::string_view DrawAttackName();

private:
	void OnBossLose();
	void RecordDefeat();
	void DropTutorialSkin();
	void Vibrate();

	int defeatCount = 0;
};

} // namespace game
