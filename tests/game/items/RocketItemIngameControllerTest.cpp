/*
 * Checks the falling rocket: it detonates once on landing, hurts normal zombies in range but no
 * boss, and returns to the pool afterwards. The second test reuses rockets quickly, so that
 * release requests meant for an earlier life arrive during a later one.
 */
#include "game/items/ItemTestLevel.h"

#include "game/items/RocketItemIngameController.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using test::ItemTestLevel;

TEST(RocketItemIngameControllerTest, FireballLandsAndBlastsZombiesButNotBosses)
{
	ItemTestLevel t;
	auto &inside = t.Zombie({1.f, 0.f});
	auto &boss = t.Zombie({-1.f, 0.f}, game::ZombieType::Boss);
	auto &beyond = t.Zombie({3.5f, 0.f});
	engine::GameObject *object = t.Spawn(game::NamePrefabPool::RocketIngame, {0.f, 0.f});
	auto *rocket = object->GetComponent<game::RocketItemIngameController>();
	rocket->SetData(40);
	rocket->Active();
	t.Step();
	EXPECT_EQ(rocket->DetonateCount(), 0) << "the fireball is still falling";
	t.RunSeconds(1.5);
	EXPECT_EQ(rocket->DetonateCount(), 1);
	EXPECT_EQ(inside.currentHealth, 1'000'000 - 40);
	EXPECT_EQ(boss.currentHealth, 1'000'000);
	EXPECT_EQ(beyond.currentHealth, 1'000'000);
	t.RunSeconds(2.5);
	EXPECT_FALSE(object->ActiveSelf()) << "released two seconds after the blast";
}

// A rain of 20 rockets from a pool that holds fewer, with the thrower's own late release
// (3 s after each launch) arriving after the rocket was released and handed out again.
TEST(RocketItemIngameControllerTest, StaleReleaseNeverKillsARocketInFlight)
{
	ItemTestLevel t;
	// A set, because reused rockets come back as the same controller. Their detonation counts
	// carry on across lives, so the sum over distinct rockets must reach 20.
	std::set<game::RocketItemIngameController *> rockets;
	for(int i = 0; i < 20; ++i)
	{
		engine::GameObject *object = t.Spawn(game::NamePrefabPool::RocketIngame, {static_cast<float>(i % 5), 0.f});
		auto *rocket = object->GetComponent<game::RocketItemIngameController>();
		rockets.insert(rocket);
		rocket->Active();
		// Due 3 s later, by which time five more rockets have been launched, 0.6 s apart, and this
		// one may already be flying again.
		t.pool->DisableObject(object, 3.f);
		t.RunSeconds(0.6);
	}
	t.RunSeconds(6.0);
	int total = 0;
	for(auto *rocket : rockets)
		total += rocket->DetonateCount();
	EXPECT_EQ(total, 20) << "every rocket of the rain blew up";
	EXPECT_LT(rockets.size(), 20u) << "the pool reused rockets";
	// Proves that late releases really reached the pool and were recognised, so the case was
	// exercised.
	EXPECT_GT(t.pool->StaleReleaseCount() + t.pool->DoubleReleaseCount(), 0);
}

} // namespace
