/*
 * Checks that a pooled chest spills its ten coins a single time, although two members stand on it
 * at once and a third arrives later.
 */
#include "game/items/ItemTestLevel.h"

#include "game/data/GameData.h"
#include "game/framework/EventDispatcher.h"
#include "game/items/ChestInGame.h"
#include "game/items/SmallCoinIngameController.h"
#include "game/items/TargetBoom.h"

#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::ItemTestLevel;

TEST(ChestInGameTest, SpillsTenCoinsOnceHoweverOftenItIsTouched)
{
	ItemTestLevel t;
	auto *chest = t.Spawn(game::NamePrefabPool::ChestInGame, {0.f, 0.f})->GetComponent<game::ChestInGame>();
	t.Member({0.f, 0.f});
	t.Member({0.2f, 0.f});
	t.Step(3);
	EXPECT_TRUE(chest->gotCoins);
	EXPECT_EQ(t.pool->ActiveInstances(game::NamePrefabPool::CoinIngame), 10);
	t.Member({0.f, 0.1f});
	t.Step(3);
	// Members may pick coins up meanwhile, so the active count is only an upper bound. The
	// instance total shows that no eleventh coin was created.
	EXPECT_LE(t.pool->ActiveInstances(game::NamePrefabPool::CoinIngame), 10);
	EXPECT_EQ(t.pool->TotalInstances(game::NamePrefabPool::CoinIngame), 10);
}

} // namespace
