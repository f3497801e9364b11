/*
 * Checks the breakable props: barrels that blast whatever is near them, other barrels included,
 * and a crate that leaves a pickup. Their colliders stay off until the StartGame event, so tests
 * place the props, adjust their health, post the event and only then hit them. Breaking happens
 * once per prop, and later hits change nothing.
 */
#include "game/items/ItemTestLevel.h"

#include "game/framework/EventDispatcher.h"
#include "game/items/CanvasItemController.h"
#include "game/items/DynamiteBoxController.h"
#include "game/items/WoodBoxBuffController.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using test::ItemTestLevel;

game::DynamiteBoxController &Barrel(ItemTestLevel &t, engine::Vec2 at)
{
	return *t.Place("Props/DynamiteBox", at)->GetComponent<game::DynamiteBoxController>();
}

TEST(DynamiteBoxControllerTest, PropsStayInertUntilPlayStarts)
{
	ItemTestLevel t;
	auto &barrel = Barrel(t, {0.f, 0.f});
	t.Step();
	EXPECT_FALSE(barrel.myCollider->Enabled());
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	EXPECT_TRUE(barrel.myCollider->Enabled());
	EXPECT_TRUE(barrel.myCollider2->Enabled());
}

// Three barrels in a row, each within the next one's blast: one shot sets off all three,
// and a zombie next to all of them is hit once by each blast (bosses too).
TEST(DynamiteBoxControllerTest, ChainOfThreeBarrelsHurtsEachZombieOncePerBlast)
{
	ItemTestLevel t;
	auto &a = Barrel(t, {0.f, 0.f});
	auto &b = Barrel(t, {2.f, 0.f});
	auto &c = Barrel(t, {4.f, 0.f});
	auto &zombie = t.Zombie({2.f, 1.5f});
	auto &boss = t.Zombie({2.f, -1.5f}, game::ZombieType::Boss);
	// Worn barrels: one blast of 50 sets each off.
	b.currentHealth = 50;
	// Blasts do 50 damage, so 50 health is just used up and 40 is more than covered.
	c.currentHealth = 40;
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	t.Step();
	// No step follows before the checks, so the whole chain has to run inside this one call. Three
	// blasts of 50 take 150 from each zombie.
	a.Hit(100);
	EXPECT_TRUE(a.IsBroken());
	EXPECT_TRUE(b.IsBroken());
	EXPECT_TRUE(c.IsBroken());
	EXPECT_EQ(zombie.currentHealth, 1'000'000 - 3 * 50);
	EXPECT_EQ(boss.currentHealth, 1'000'000 - 3 * 50);
	a.Hit(100);
	EXPECT_EQ(zombie.currentHealth, 1'000'000 - 3 * 50) << "hits on a broken barrel are ignored";
}

TEST(DynamiteBoxControllerTest, SturdyNeighbourSurvivesOneBlast)
{
	ItemTestLevel t;
	auto &a = Barrel(t, {0.f, 0.f});
	auto &b = Barrel(t, {2.f, 0.f});
	b.maxHealth = 80;
	// Run again so that the current health follows the new maximum of 80; one blast then leaves
	// 30.
	b.SetupStart();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	t.Step();
	// The size of the hit does not carry into the blast, which still does 50 to the neighbour.
	a.Hit(1000);
	EXPECT_FALSE(b.IsBroken());
	EXPECT_EQ(b.currentHealth, 30);
}

TEST(DynamiteBoxControllerTest, CrateBreaksOnceIntoOnePickupAndItsBarTrails)
{
	ItemTestLevel t;
	auto *crate = t.Place("Props/WoodBoxBuff", {0.f, 0.f})->GetComponent<game::WoodBoxBuffController>();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::StartGame);
	t.Step();
	crate->Hit(-5);
	EXPECT_EQ(crate->currentHealth, 100) << "negative damage never heals";
	crate->Hit(40);
	game::CanvasItemController *bar = crate->canvasItemControl;
	EXPECT_TRUE(bar->IsShown());
	// The full bar is 2 units wide, so 60 of 100 health gives 1.2.
	EXPECT_NEAR(bar->fillHealthImage->Size().x, 1.2f, 1e-4f);
	EXPECT_NEAR(bar->fillHealthFakeImage->Size().x, 2.f, 1e-4f) << "the trailing bar waits";
	t.RunSeconds(0.5);
	EXPECT_NEAR(bar->fillHealthFakeImage->Size().x, 1.2f, 1e-4f);
	t.RunSeconds(1.2);
	EXPECT_FALSE(bar->IsShown());

	// Both calls fall in the same frame, so only the first counts: 60 - 10 = 50.
	crate->HitWithStay(10);
	crate->HitWithStay(10);
	EXPECT_EQ(crate->currentHealth, 50) << "a second stay hit inside 0.1 s is ignored";
	crate->Hit(60);
	// The crate is already broken by the hit before, so this one must not drop a second pickup.
	crate->Hit(60);
	EXPECT_TRUE(crate->IsBroken());
	// The crate may drop either kind, so both counts are added before comparing with one.
	const int pickups = t.pool->ActiveInstances(game::NamePrefabPool::BuffHealthItem)
		+ t.pool->ActiveInstances(game::NamePrefabPool::BuffSpeedItem);
	EXPECT_EQ(pickups, 1);
	EXPECT_FALSE(crate->myCollider->Enabled());
}

} // namespace
