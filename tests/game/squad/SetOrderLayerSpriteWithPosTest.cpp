/*
 * Checks how a height becomes a sprite's order in layer, first through the static formula and then
 * through the component, which sets the orders as soon as it is added.
 */
#include "game/squad/SetOrderLayerSpriteWithPos.h"

#include "engine/render/SpriteRenderer.h"
#include "support/RenderScene.h"

#include <gtest/gtest.h>

namespace {

using game::SetOrderLayerSpriteWithPos;

TEST(SetOrderLayerSpriteWithPos, HalvesRoundToEven)
{
	struct Case {
		float y;
		int32_t order;
	};
	// The order is the base minus 100 times y, rounded with halves to even: 0.015 gives 1.5,
	// rounded to 2, so 10 - 2 = 8; -0.025 gives -2.5, rounded to -2, so 12.
	const Case cases[] = {{0.005f, 10}, {0.015f, 8}, {-0.025f, 12}, {0.f, 10}, {1.234f, -113}, {-3.f, 310}};
	for(const Case &c : cases)
		EXPECT_EQ(SetOrderLayerSpriteWithPos::OrderForHeight(10, c.y), c.order) << "y = " << c.y;
	EXPECT_EQ(SetOrderLayerSpriteWithPos::OrderForHeight(0, 1e30f), INT32_MIN) << "saturates";
}

TEST(SetOrderLayerSpriteWithPos, SortsEachSpriteOrAllByThisObject)
{
	test::RenderScene world;
	engine::GameObject &prop = world.Create("prop", {0.f, 0.5f});
	engine::GameObject &low = world.Create("low", {0.f, -1.f});
	// Keeps the world height of -1 under the parent: 5 + 100 = 105 below.
	low.SetParent(&prop, true);
	engine::SpriteRenderer &top = prop.AddComponent<engine::SpriteRenderer>();
	engine::SpriteRenderer &bottom = low.AddComponent<engine::SpriteRenderer>();

	prop.AddComponent<SetOrderLayerSpriteWithPos>(std::vector<engine::SpriteRenderer *>{&top, &bottom}, 5, false);
	EXPECT_EQ(top.OrderInLayer(), -45);
	EXPECT_EQ(bottom.OrderInLayer(), 105) << "lower draws in front";

	engine::GameObject &other = world.Create("other", {0.f, 2.f});
	other.AddComponent<engine::SpriteRenderer>();
	engine::GameObject &child = world.Create("child", {0.f, -4.f});
	child.SetParent(&other, true);
	engine::SpriteRenderer &childSprite = child.AddComponent<engine::SpriteRenderer>();
	// With true the parent's height of 2 gives 0 - 200; the child's own -4 would give 400.
	other.AddComponent<SetOrderLayerSpriteWithPos>(std::vector<engine::SpriteRenderer *>{}, 0, true);
	EXPECT_EQ(childSprite.OrderInLayer(), -200) << "found in the subtree, sorted by this object's height";
}

} // namespace
