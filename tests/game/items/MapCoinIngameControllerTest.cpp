/*
 * Checks that a small coin takes its value from the current upgrade costs when it spawns,
 * remembers the spot it was given and pays that value once a member touches it.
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

TEST(MapCoinIngameControllerTest, SmallCoinIsWorthATenthOfTheUpgradeCostsAndAsksForTheNext)
{
	ItemTestLevel t;
	const int64_t total = game::GameData::I().TotalCoinUpgradeCharacterCurrent();
	auto *coin = t.Spawn(game::NamePrefabPool::SmallCoin, {0.f, 0.f})->GetComponent<game::SmallCoinIngameController>();
	// Integer division drops the remainder, so a total of 1,234 would give a coin worth 123.
	EXPECT_EQ(coin->valueCollect, total / 10);
	engine::GameObject &spot = t.world.Create("Spot");
	coin->SetTranSpawn(&spot);
	EXPECT_EQ(coin->GetTransSpawn(), &spot);
	t.Member({0.f, 0.f});
	t.RunSeconds(1.0);
	EXPECT_EQ(t.level->coinCollect, total / 10);
	EXPECT_FALSE(coin->displayRangeObj->ActiveSelf());
}

} // namespace
