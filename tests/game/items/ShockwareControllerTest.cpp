/*
 * Plays the Shockware prefab in a test level and reads its damage from health counters. The wave
 * is spawned first, then given its damage, then started with Active, and the results are read
 * after time has run, so they cover the growth of the ring.
 */
#include "game/items/ItemTestLevel.h"

#include "game/items/DynamiteBoxController.h"
#include "game/items/ShockwareController.h"
#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using test::ItemTestLevel;

TEST(ShockwareControllerTest, GrowingRingHitsEachZombieOnceAndSparesBosses)
{
	ItemTestLevel t;
	auto &near = t.Zombie({1.f, 0.f});
	auto &far = t.Zombie({4.f, 0.f});
	auto &boss = t.Zombie({0.f, 2.f}, game::ZombieType::Boss);
	auto &outside = t.Zombie({12.f, 0.f});
	engine::GameObject *wave = t.Spawn(game::NamePrefabPool::Shockware, {0.f, 0.f});
	ASSERT_NE(wave, nullptr);
	auto *shock = wave->GetComponent<game::ShockwareController>();
	ASSERT_NE(shock, nullptr);
	// SetDame replaces the damage the wave spawned with. One hit leaves 1,000,000 - 70 = 999,930,
	// while a ring that hit again as it grew would leave 999,860.
	shock->SetDame(70);
	shock->Active();
	t.RunSeconds(2.0);
	EXPECT_EQ(near.currentHealth, 1'000'000 - 70);
	EXPECT_EQ(far.currentHealth, 1'000'000 - 70);
	EXPECT_EQ(boss.currentHealth, 1'000'000);
	EXPECT_EQ(outside.currentHealth, 1'000'000);
}

TEST(ShockwareControllerTest, DamageIsTenTimesTheSquadDamageAndHitsProps)
{
	ItemTestLevel t;
	engine::GameObject *barrel = t.Place("Props/DynamiteBox", {2.f, 0.f});
	ASSERT_NE(barrel, nullptr);
	auto *box = barrel->GetComponent<game::DynamiteBoxController>();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	engine::GameObject *wave = t.Spawn(game::NamePrefabPool::Shockware, {0.f, 0.f});
	auto *shock = wave->GetComponent<game::ShockwareController>();
	const int64_t squad = game::GameData::I().TotalDameOfAllCharacter();
	EXPECT_EQ(shock->dame, 10 * squad);
	// Swaps the squad-derived damage for a small fixed number, so the 70 expected below does not
	// change with the squad's strength.
	shock->SetDame(30);
	shock->Active();
	t.RunSeconds(1.0);
	EXPECT_EQ(box->currentHealth, 70);
}

} // namespace
