/*
 * Answers what a boss kind sounds like, reports on defeat and is pooled as, from constant tables
 * and switches. Each lookup passes its kind through Clamp first, so a value outside the enum reads
 * as the first boss instead of running past a table.
 */
#include "game/enemies/BossCatalog.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

// Row order is the numeric order of BossType, since IndexOf uses the value itself as the index; a
// row moved here changes which boss reports it. Later kinds reuse the death sounds of the first
// four.
constexpr std::array<BossDefeatEntry, BossCatalog::kBossCount> kDefeats{{
	{"Boss_1_Defeat", "26", "Boss1ZombieDie"},
	{"Boss_2_Defeat", "27", "Boss2ZombieDie"},
	{"Boss_3_Defeat", "24", "Boss3ZombieDie"},
	{"Boss_4_Defeat", "25", "Boss4ZombieDie"},
	{"Boss_5_Defeat", "28", "Boss1ZombieDie"},
	{"Boss_6_Defeat", "29", "Boss2ZombieDie"},
	{"Boss_7_Defeat", "30", "Boss3ZombieDie"},
	{"Boss_8_Defeat", "31", "Boss4ZombieDie"},
	{"Boss_9_Defeat", "32", "Boss3ZombieDie"},
	{"Boss_10_Defeat", "33", "Boss4ZombieDie"},
	{"Boss_11_Defeat", "34", "Boss4ZombieDie"},
	{"Boss_12_Defeat", "35", "Boss4ZombieDie"},
}};

// Boss1..Boss5, Boss6..Boss10, Boss11, Boss12 are three runs of the pool kinds.
constexpr std::array<NamePrefabPool, BossCatalog::kBossCount> kPoolKinds{
	NamePrefabPool::Boss1, NamePrefabPool::Boss2, NamePrefabPool::Boss3, NamePrefabPool::Boss4,
	NamePrefabPool::Boss5, NamePrefabPool::Boss6, NamePrefabPool::Boss7, NamePrefabPool::Boss8,
	NamePrefabPool::Boss9, NamePrefabPool::Boss10, NamePrefabPool::Boss11, NamePrefabPool::Boss12,
};

// The result is below kBossCount for whatever value comes in, which both tables rely on.
size_t IndexOf(BossType type)
{
	return static_cast<size_t>(BossCatalog::Clamp(type));
}

} // namespace

BossType BossCatalog::Clamp(BossType type)
{
	const auto value = static_cast<int32_t>(type);
	// With twelve kinds, 11 is kept, while -1 and 12 both become Boss_1.
	return value >= 0 && value < kBossCount ? type : BossType::Boss_1;
}

std::string_view BossCatalog::AppearSound(BossType type)
{
	switch(Clamp(type))
	{
	case BossType::Boss_2: return "Boss2ZombieAppear";
	case BossType::Boss_3: return "Boss3ZombieAppear";
	case BossType::Boss_4: return "Boss4ZombieAppear";
	default: return "Boss1ZombieAppear";
	}
}

std::string_view BossCatalog::AttackSound(BossType type, bool secondAttack)
{
	switch(Clamp(type))
	{
	case BossType::Boss_1: return secondAttack ? "Boss1ZombieAttack2" : "Boss1ZombieAttack1";
	case BossType::Boss_2: return secondAttack ? "Boss2ZombieAttack2" : "Boss2ZombieAttack1";
	case BossType::Boss_4: return secondAttack ? "Boss4ZombieAttack2" : "Boss4ZombieAttack1";
	// This kind borrows the second boss's heavy swing for its first blow.
	case BossType::Boss_11: return secondAttack ? "Boss11ZombieAttack2" : "Boss2ZombieAttack2";
	// Covers Boss_3 and the kinds without a case, such as Boss_5. An out-of-range kind doesn't
	// land here: Clamp has made it Boss_1.
	default: return secondAttack ? "Boss3ZombieAttack2" : "Boss3ZombieAttack1";
	}
}

const BossDefeatEntry &BossCatalog::Defeat(BossType type)
{
	return kDefeats[IndexOf(type)];
}

NamePrefabPool BossCatalog::PoolKind(BossType type)
{
	return kPoolKinds[IndexOf(type)];
}

} // namespace game
