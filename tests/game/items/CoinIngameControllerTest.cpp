#include "game/items/ItemTestLevel.h"

#include "game/framework/EventDispatcher.h"
#include "game/items/CoinIngameController.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace {

using test::ItemTestLevel;

game::CoinIngameController &Coin(ItemTestLevel &t, engine::Vec2 at, int64_t value)
{
	auto *coin = t.Spawn(game::NamePrefabPool::CoinIngame, at)->GetComponent<game::CoinIngameController>();
	coin->SetCoinValue(value);
	return *coin;
}

TEST(CoinIngameControllerTest, ThrownIntoAWallBeforeLandingIsLostWithoutValue)
{
	ItemTestLevel t;
	t.Wall({0.f, 0.f}, {8.f, 8.f});
	auto &lost = Coin(t, {0.f, 0.f}, 25);
	lost.EffectMoveItem({0.f, 0.f});
	t.RunSeconds(1.0);
	EXPECT_TRUE(lost.hasCollect);
	EXPECT_FALSE(lost.Owner().ActiveSelf());
	EXPECT_EQ(t.level->coinCollect, 0);
}

TEST(CoinIngameControllerTest, ACoinThatLandedStaysAndPaysOnceWhenTouched)
{
	ItemTestLevel t;
	auto &coin = Coin(t, {0.f, 0.f}, 25);
	coin.EffectMoveItem({0.f, 0.f});
	t.RunSeconds(0.5);
	EXPECT_FALSE(coin.isEffectMoving);
	EXPECT_TRUE(coin.Owner().ActiveSelf());
	t.Wall(coin.Owner().GetTransform().Position().XY(), {1.f, 1.f});
	t.RunSeconds(0.5);
	EXPECT_FALSE(coin.hasCollect) << "a wall only takes coins still in the air";
	t.Member(coin.Owner().GetTransform().Position().XY());
	t.Member(coin.Owner().GetTransform().Position().XY());
	t.RunSeconds(1.0);
	EXPECT_EQ(t.level->coinCollect, 25);
}

// A coin zombie switches value collection off for its coin; the pooled coin's next life
// (dropped by a normal zombie) pays its value again.
TEST(CoinIngameControllerTest, KeepsPayingAcrossPoolReuse)
{
	ItemTestLevel t;
	t.Wall({0.f, 0.f}, {8.f, 8.f});
	auto &coin = Coin(t, {0.f, 0.f}, 30);
	coin.SetActiveValueCollect(false, false);
	coin.EffectMoveItem({0.f, 0.f});
	t.RunSeconds(0.5);
	ASSERT_FALSE(coin.Owner().ActiveSelf());
	engine::GameObject *again = t.Spawn(game::NamePrefabPool::CoinIngame, {20.f, 0.f});
	ASSERT_EQ(again, &coin.Owner()) << "the pool hands the same coin out again";
	EXPECT_TRUE(coin.setValueItem);
	EXPECT_EQ(coin.valueCollect, 30) << "the value stays with the coin";
	t.Member({20.f, 0.f});
	t.RunSeconds(1.0);
	EXPECT_EQ(t.level->coinCollect, 30);
}

TEST(CoinIngameControllerTest, BonusTimeUpSendsCoinsToTheNearestLivingMember)
{
	ItemTestLevel t;
	auto &nearMember = t.Member({6.f, 0.f});
	t.Member({-12.f, 0.f});
	auto &coin = Coin(t, {0.f, 0.f}, 5);
	t.Step();
	game::EventDispatcher::I().PostEvent(nullptr, game::EventID::LevelBonusTimeup);
	EXPECT_TRUE(coin.canFollowCoin);
	EXPECT_EQ(coin.followTrans.Live(), &nearMember);
	// The target falls on the way: the coin turns to the other member.
	t.Step(2);
	nearMember.isDead = true;
	t.RunSeconds(2.0);
	EXPECT_EQ(t.level->coinCollect, 5);
}

// The squad member's reach for pickups is its "Magnet" trigger (1 + 0.5 per magnet step):
// a coin inside the reach is taken, one beyond it is not.
TEST(CoinIngameControllerTest, MagnetReachTakesCoinsWithinItsRadius)
{
	ItemTestLevel t;
	auto &member = t.Member({0.f, 0.f});
	engine::GameObject &magnet = t.world.Create("Magnet", &member.Owner());
	magnet.SetTag("Player");
	magnet.AddComponent<engine::CircleCollider2D>(1.f + 0.5f * 1).SetTrigger(true);
	auto &inReach = Coin(t, {1.3f, 0.f}, 4);
	auto &outOfReach = Coin(t, {0.f, 2.4f}, 8);
	t.RunSeconds(1.0);
	EXPECT_TRUE(inReach.hasCollect);
	EXPECT_FALSE(outOfReach.hasCollect);
	EXPECT_EQ(t.level->coinCollect, 4);
}

} // namespace
