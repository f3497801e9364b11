/*
 * Runs bosses in a simulated arena and checks their attack cycle, the damage passed to their hit
 * boxes and how they react when a run is lost or won. A table of sounds drives the first test,
 * whose body runs once per row with an arena of its own; the other two tests summon chosen kinds.
 * Conditions are awaited with a time limit rather than after a fixed delay, and recorded sounds
 * are cleared before a step whose sounds are counted.
 */
#include "BossArena.h"

#include "engine/anim/SkeletonRenderer.h"
#include "game/enemies/Boss10ZombieController.h"
#include "game/enemies/BossZombieController.h"
#include "game/enemies/ZombieAttackCollider.h"
#include "game/framework/EnumNames.h"
#include "game/framework/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::BossType;
using test::BossArena;

// The views point at string literals, which live as long as the program, so rows can be copied
// freely into test parameters.
struct AttackSounds {
	BossType type;
	std::string_view first;   // with "attack"
	std::string_view second;  // with "attack2"
};

// Every boss: what its two blows sound like.
const AttackSounds kAttackSounds[] = {
	{BossType::Boss_1, "Boss1ZombieAttack1", "Boss1ZombieAttack2"},
	{BossType::Boss_2, "Boss2ZombieAttack1", "Boss2ZombieAttack2"},
	{BossType::Boss_3, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_4, "Boss4ZombieAttack1", "Boss4ZombieAttack2"},
	{BossType::Boss_5, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_6, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_7, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_8, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_9, "Boss3ZombieAttack1", "Boss3ZombieAttack2"},
	{BossType::Boss_10, "Boss10ZombieAttack1", "Boss10ZombieAttack2"},
	{BossType::Boss_11, "Boss2ZombieAttack2", "Boss11ZombieAttack2"},
	{BossType::Boss_12, "Boss1ZombieAttack1", "Boss1ZombieAttack1"},
};

class BossAttackCycleTest : public ::testing::TestWithParam<AttackSounds> {};

// In reach the boss swings one of its two clips with the kind's sound, opens its hit box
// on the blow, stands idle when the clip ends and returns to the chase 0.2 s later, which
// with the member still in reach is the next swing.
TEST_P(BossAttackCycleTest, SwingIdleAndSwingAgain)
{
	const AttackSounds &kind = GetParam();
	BossArena arena;
	game::BossZombieBase *boss = arena.Summon(kind.type);
	ASSERT_NE(boss, nullptr);
	if(auto *charger = dynamic_cast<game::Boss10ZombieController *>(boss))
		charger->attack = "attack2";   // the charge has its own tests
	// Drops whatever sounded during the summon, so that the count of exactly one further down
	// belongs to the swing.
	arena.ClearSounds();
	arena.PlaceMember({1.5f, 0.f});

	ASSERT_TRUE(arena.RunUntil([&] { return boss->isAttacking; }, 2.0));
	const std::string clip = BossArena::BodyClip(*boss);
	ASSERT_TRUE(clip == "attack" || clip == "attack2") << clip;
	// The clip decides the expected sound: Boss_11 swinging "attack2" must play
	// "Boss11ZombieAttack2", while Boss_12 expects the same sound for either clip.
	const std::string_view sound = clip == "attack" ? kind.first : kind.second;
	EXPECT_EQ(arena.SoundCount(sound), 1) << sound;
	EXPECT_FALSE(boss->isFollowPlayer);

	ASSERT_NE(boss->attackCollider, nullptr);
	EXPECT_TRUE(arena.RunUntil([&] { return boss->attackCollider->IsOpen(); }, 1.2));
	// A kind with another controller gives null here, and a boss without a second box is skipped
	// too.
	if(auto *general = dynamic_cast<game::BossZombieController *>(boss); general && general->bossCollider2)
	{
		EXPECT_TRUE(general->bossCollider2->IsOpen()) << "the second hit box opens on the same blow";
	}

	ASSERT_TRUE(arena.RunUntil([&] { return BossArena::BodyClip(*boss) == "idle"; }, 1.5));
	// Half of the 0.2 s pause: the boss must still be idle here. The 0.3 s limit below then covers
	// the remaining 0.1 s with some slack.
	arena.world.RunSeconds(0.1);
	EXPECT_EQ(BossArena::BodyClip(*boss), "idle");
	EXPECT_TRUE(arena.RunUntil([&] {
		const std::string now = BossArena::BodyClip(*boss);
		return now == "attack" || now == "attack2";
	}, 0.3)) << "no second swing 0.2 s after the first";
	EXPECT_EQ(arena.world.ErrorCount(), 0);
}

// Instances are named after their enum value. GoogleTest wants unique names, so a kind may stand
// in the table only once.
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossAttackCycleTest, ::testing::ValuesIn(kAttackSounds),
	[](const ::testing::TestParamInfo<AttackSounds> &info) { return std::string(game::EnumName(info.param.type)); });

TEST(BossZombieControllerTest, SecondHitBoxTakesTheBossDamage)
{
	BossArena arena;
	auto *boss = dynamic_cast<game::BossZombieController *>(arena.Summon(BossType::Boss_4));
	ASSERT_NE(boss, nullptr);
	ASSERT_NE(boss->bossCollider2, nullptr);
	// Without this check, two damages of zero would satisfy the equality below.
	EXPECT_GT(boss->dame, 0);
	EXPECT_EQ(boss->bossCollider2->dame, boss->dame);
	boss->SetDame(77);
	EXPECT_EQ(boss->bossCollider2->dame, 77);
	EXPECT_EQ(boss->attackCollider->dame, 77);

	auto *plain = dynamic_cast<game::BossZombieController *>(arena.Summon(BossType::Boss_1, {10.f, 0.f}));
	ASSERT_NE(plain, nullptr);
	EXPECT_EQ(plain->bossCollider2, nullptr);
	plain->SetDame(5);   // no second box: nothing to forward
	EXPECT_EQ(plain->attackCollider->dame, 5);
}

TEST(BossZombieControllerTest, BossesRunSlowerAndLaughWhenTheSquadFalls)
{
	BossArena arena;
	game::BossZombieBase *boss = arena.Summon(BossType::Boss_2);
	ASSERT_NE(boss, nullptr);
	EXPECT_FLOAT_EQ(boss->valueCoreMoveSpeedAnim, game::BossZombieBase::kBossMoveSpeedAnim);
	arena.ClearSounds();

	// The squad is marked as fallen before Lose is posted, so the boss sees that state when it
	// handles the event.
	arena.SetSquadAlive(false);
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::Lose);
	EXPECT_EQ(arena.SoundCount("BossZombieLaugh"), 1);

	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::Win);
	EXPECT_FALSE(boss->canFindPlayer);
	EXPECT_FALSE(boss->playerTrans.Live());

	// A blow of exactly the remaining health is enough to kill.
	boss->Hit(boss->currentHealth, false);
	ASSERT_TRUE(boss->isDead);
	arena.ClearSounds();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::Lose);
	EXPECT_EQ(arena.SoundCount("BossZombieLaugh"), 0) << "a dead boss does not laugh";
}

} // namespace
