/*
 * Pins down the boss catalogue's lookups: sounds, defeat entry and pool for each kind, and the
 * fallback for values outside the enum. Sounds are compared with a written-out table because some
 * kinds borrow those of another. Events, achievements and pools must differ between kinds, so they
 * are gathered in sets, where a duplicate would shrink the size.
 */
#include "game/enemies/BossCatalog.h"

#include "game/framework/EnumNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::BossCatalog;
using game::BossType;

TEST(BossCatalogTest, AttackAndAppearSoundsByKind)
{
	struct Case {
		BossType type;
		std::string_view appear, first, second;
	};
	// Bosses 5, 9 and 12 use the first boss's appear sound and the third's attacks. Boss 11 takes
	// the second boss's second attack as its first and has its own second.
	const Case cases[] = {
		{BossType::Boss_1, "Boss1ZombieAppear", "Boss1ZombieAttack1", "Boss1ZombieAttack2"},
		{BossType::Boss_2, "Boss2ZombieAppear", "Boss2ZombieAttack1", "Boss2ZombieAttack2"},
		{BossType::Boss_3, "Boss3ZombieAppear", "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
		{BossType::Boss_4, "Boss4ZombieAppear", "Boss4ZombieAttack1", "Boss4ZombieAttack2"},
		{BossType::Boss_5, "Boss1ZombieAppear", "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
		{BossType::Boss_9, "Boss1ZombieAppear", "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
		{BossType::Boss_11, "Boss1ZombieAppear", "Boss2ZombieAttack2", "Boss11ZombieAttack2"},
		{BossType::Boss_12, "Boss1ZombieAppear", "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(std::string(game::EnumName(c.type)));
		EXPECT_EQ(BossCatalog::AppearSound(c.type), c.appear);
		EXPECT_EQ(BossCatalog::AttackSound(c.type, false), c.first);
		EXPECT_EQ(BossCatalog::AttackSound(c.type, true), c.second);
	}
}

TEST(BossCatalogTest, EveryKindHasItsOwnDefeatEventAchievementAndPool)
{
	std::set<std::string_view> events, achievements;
	std::set<game::NamePrefabPool> pools;
	for(int i = 0; i < BossCatalog::kBossCount; ++i)
	{
		// Enum values start at 0 and names at 1: value 0 must give Boss_1_Defeat and the pool
		// Boss1.
		const auto type = static_cast<BossType>(i);
		const game::BossDefeatEntry &entry = BossCatalog::Defeat(type);
		EXPECT_EQ(entry.defeatEvent, "Boss_" + std::to_string(i + 1) + "_Defeat");
		events.insert(entry.defeatEvent);
		achievements.insert(entry.achievementId);
		pools.insert(BossCatalog::PoolKind(type));
		EXPECT_EQ(game::EnumName(BossCatalog::PoolKind(type)), "Boss" + std::to_string(i + 1));
	}
	EXPECT_EQ(events.size(), 12u);
	EXPECT_EQ(pools.size(), 12u);
	// Achievements 24..35, the third and fourth bosses first.
	EXPECT_EQ(achievements.size(), 12u);
	// The ids are strings and the set sorts them as text. For two-digit ids that matches the order
	// of the numbers, so the two ends are the lowest and highest.
	EXPECT_EQ(*achievements.begin(), "24");
	EXPECT_EQ(*achievements.rbegin(), "35");
	EXPECT_EQ(BossCatalog::Defeat(BossType::Boss_3).achievementId, "24");
	EXPECT_EQ(BossCatalog::Defeat(BossType::Boss_1).achievementId, "26");
	EXPECT_EQ(BossCatalog::Defeat(BossType::Boss_9).dieSound, "Boss3ZombieDie");
	EXPECT_EQ(BossCatalog::Defeat(BossType::Boss_5).dieSound, "Boss1ZombieDie");
}

TEST(BossCatalogTest, UnknownKindReadsAsTheFirstBoss)
{
	// An unknown value does not go to the nearest end: 40 lies past the last kind, yet it reads as
	// the first boss, just as -1 does.
	const auto bad = static_cast<BossType>(40);
	EXPECT_EQ(BossCatalog::Clamp(bad), BossType::Boss_1);
	EXPECT_EQ(BossCatalog::PoolKind(bad), game::NamePrefabPool::Boss1);
	EXPECT_EQ(BossCatalog::Defeat(static_cast<BossType>(-1)).defeatEvent, "Boss_1_Defeat");
}

} // namespace
