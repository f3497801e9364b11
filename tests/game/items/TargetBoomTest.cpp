/*
 * Walks squad members over a bomb pickup and then its target, checking the sequence up to the
 * explosion. The level's boomCollect counter links the two props: the pickup raises it, and the
 * target takes the bomb back out when it starts counting.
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

TEST(TargetBoomTest, BombTargetCountsDownFiveToZeroAndExplodes)
{
	ItemTestLevel t;
	engine::GameObject *targetObject = t.Place("Props/TargetBoom", {0.f, 0.f});
	auto *target = targetObject->GetComponent<game::TargetBoom>();
	int fired = 0;
	target->compeledBoom.push_back([&fired] { ++fired; });
	t.Member({0.f, 0.f});
	t.Step(3);
	EXPECT_FALSE(target->hasTarget) << "no bomb in hand: it waits";

	engine::GameObject *bomb = t.Place("Props/ItemBoom", {10.f, 0.f});
	t.Member({10.f, 0.f});
	t.Step(3);
	EXPECT_FALSE(bomb->ActiveSelf());
	EXPECT_EQ(t.level->boomCollect, 1);

	t.Member({0.f, 0.3f});
	t.Step(2);
	ASSERT_TRUE(target->hasTarget);
	EXPECT_EQ(t.level->boomCollect, 0);
	// The first text is read before more time runs, so five one-second samples make six entries, 5
	// down to 0.
	std::vector<std::string> shown{target->txt_CountDown->Text()};
	for(int i = 0; i < 5; ++i)
	{
		t.RunSeconds(1.0);
		shown.push_back(target->txt_CountDown->Text());
	}
	EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
	// The explosion gets two more frames after the 0 appears. A count of exactly 1 also rules out
	// a repeated callback.
	t.Step(2);
	EXPECT_EQ(fired, 1);
	EXPECT_FALSE(targetObject->ActiveSelf());
}

} // namespace
