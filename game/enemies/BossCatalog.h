#pragma once

#include "game/framework/Enums.h"

#include <string_view>

namespace game {

// What one boss kind reports when it is killed: the first-play analytics event, the
// achievement it advances and the sound of its death.
struct BossDefeatEntry {
	std::string_view defeatEvent;
	std::string_view achievementId;
	std::string_view dieSound;
};

// The fixed per-kind tables of the twelve bosses: the clips they play when they appear
// and strike, what their defeat reports, and the pool kind each comes from. Plain
// constant lookups shared by the three boss classes and their templates; no state.
class BossCatalog {
public:
	static constexpr int kBossCount = 12;
	static constexpr std::string_view kLaughSound = "BossZombieLaugh";

	// The appear clip of the general boss class ("Boss1ZombieAppear" for every kind
	// without its own clip).
	static std::string_view AppearSound(BossType type);
	// The clip of the general boss class's "attack" (first) or "attack2" (second).
	static std::string_view AttackSound(BossType type, bool secondAttack);
	static const BossDefeatEntry &Defeat(BossType type);
	static NamePrefabPool PoolKind(BossType type);
	// Kinds outside the twelve read as the first boss.
	static BossType Clamp(BossType type);
};

} // namespace game
