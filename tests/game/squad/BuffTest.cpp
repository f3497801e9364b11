/*
 * Checks timed effects on a squad member: how much they deliver, when they end and how effects
 * that overlap are merged. Each effect is cloned from a source and applied to a member, then
 * driven in one of two ways. The BuffTicks tests call Update by hand with a chosen step and leave
 * the world alone, while the BuffLists tests step the world and read the member's lists and
 * health. By hand, the sign that an effect is over is an entry in the member's expired list.
 */
#include "game/squad/Buff.h"

#include "SquadTestMember.h"
#include "game/squad/FlameDebuff.h"
#include "game/squad/HealthBuff.h"
#include "game/squad/PoisonDebuff.h"
#include "game/squad/SpeedBuff.h"

#include <gtest/gtest.h>

namespace {

using test::GameTestWorld;
using test::MakeMember;

// Runs an effect by hand at a fixed frame step until it removes itself from its holder.
template<class E, class Queue>
int RunToEnd(E &effect, const Queue &expired, float step)
{
	// The cap turns an effect that never expires into a finished loop instead of a hang. The
	// slowest run here, 5 s at 1/60 s, needs only about 300 frames.
	int frames = 0;
	while(expired.empty() && frames < 10000)
	{
		effect.Update(step);
		++frames;
	}
	return frames;
}

TEST(BuffTicks, CountDoesNotDependOnTheFrameStep)
{
	// A 3 s step is longer than the whole 2 s heal, so a single Update must be able to deliver
	// several ticks.
	for(float step : {1.f / 60.f, 0.02f, 0.05f, 0.3f, 0.7f, 3.f})
	{
		GameTestWorld world;
		auto &member = MakeMember(world, {});
		member.ActiveStatus();
		// SetMaxHealth also refills currentHealth, so the lower starting value has to be set after
		// it.
		member.SetMaxHealth(800);
		member.currentHealth = 100;

		// One tick heals 12.5% of 800, which is 100; four ticks take the member from 100 to 500.
		game::HealthBuff source(2.f, 4, 12.5f);
		auto heal = std::static_pointer_cast<game::HealthBuff>(source.Clone());
		heal->Apply(&member, nullptr);
		RunToEnd(*heal, member.expriedBuffs, step);
		EXPECT_EQ(member.currentHealth, 100 + 4 * 100) << "step " << step;

		member.SetMaxHealth(10000);
		member.expriedDebuffs.clear();
		auto poison = game::PoisonDebuff(3.f, 4, 5).Clone();
		poison->Apply(&member, nullptr);
		RunToEnd(*poison, member.expriedDebuffs, step);
		EXPECT_EQ(member.currentHealth, 10000 - 4 * 5) << "step " << step;

		member.SetMaxHealth(10000);
		// RunToEnd stops as soon as this list holds anything. With the spent poison still in it,
		// the burn would get no update at all.
		member.expriedDebuffs.clear();
		auto burn = game::FlameDebuff(5.f, 5, 100).Clone();
		burn->Apply(&member, nullptr);
		RunToEnd(*burn, member.expriedDebuffs, step);
		EXPECT_EQ(member.currentHealth, 10000 - 5 * 100) << "step " << step;
		EXPECT_EQ(source.TicksDone(), 0) << "the source keeps its own unspent copy";
	}
}

TEST(BuffTicks, ZeroTicksOrDurationStillEndCleanly)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetMaxHealth(100);
	member.currentHealth = 10;
	// Zero ticks still give one: 10% of 100 lifts health from 10 to 20, and the effect expires in
	// the same update.
	auto heal = game::HealthBuff(0.f, 0, 10.f).Clone();
	heal->Apply(&member, nullptr);
	heal->Update(0.02f);
	EXPECT_EQ(member.currentHealth, 20);
	EXPECT_EQ(member.expriedBuffs.size(), 1u);
}

TEST(BuffLists, SameNameReplacesAndDifferentNamesRunSideBySide)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetMaxHealth(1000);
	member.currentHealth = 100;

	// Two heals in one frame: one heal over time.
	game::HealthBuff source(2.f, 4, 10.f);
	source.Clone()->Apply(&member, nullptr);
	source.Clone()->Apply(&member, nullptr);
	game::SpeedBuff(5.f, 0.2f).Clone()->Apply(&member, nullptr);
	world.Step();
	ASSERT_EQ(member.buffs.size(), 2u);
	world.RunSeconds(2.5);
	// One heal gives four ticks of 10% of 1000, ending at 500. Both heals running would have given
	// 900.
	EXPECT_EQ(member.currentHealth, 100 + 4 * 100);
	EXPECT_FLOAT_EQ(member.moveSpeed, member.originalSpeed + 0.2f) << "the boost runs on beside the heal";

	// A second poison replaces the first: it ticks at once and runs its full time.
	member.SetMaxHealth(1000);
	auto first = game::PoisonDebuff(3.f, 4, 5).Clone();
	first->Apply(&member, nullptr);
	world.RunSeconds(1.0);
	const int64_t afterFirst = member.currentHealth;
	auto second = game::PoisonDebuff(3.f, 4, 5).Clone();
	second->Apply(&member, nullptr);
	world.Step(2);
	EXPECT_EQ(member.debuffs.size(), 1u);
	EXPECT_EQ(member.debuffs.front(), second);
	EXPECT_EQ(member.currentHealth, afterFirst - 5);
	world.RunSeconds(3.5);
	// Four ticks of 5 from the second poison alone; ticks still owed by the first would push
	// health lower.
	EXPECT_EQ(member.currentHealth, afterFirst - 4 * 5);
	EXPECT_TRUE(member.debuffs.empty());
}

TEST(BuffLists, PoisonDuringTheTimedShieldCostsNothing)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.SetMaxHealth(100);
	member.ActiveShieldTime(false);
	game::PoisonDebuff(3.f, 4, 5).Clone()->Apply(&member, nullptr);
	// Longer than the 3 s poison, so its last tick has come due too.
	world.RunSeconds(3.5);
	EXPECT_EQ(member.currentHealth, 100);
	EXPECT_FALSE(member.poisonDebuffVFX.Live());
}

TEST(BuffLists, IgnoredWhileDead)
{
	GameTestWorld world;
	auto &member = MakeMember(world, {});
	member.ActiveStatus();
	member.Dead();
	game::HealthBuff(2.f, 4, 10.f).Clone()->Apply(&member, nullptr);
	// The world is not stepped after Apply, so this looks at the queue itself: a dead member turns
	// the buff away on entry.
	EXPECT_TRUE(member.newBuffs.empty());
}

} // namespace
