/*
 * Drives the in-game item shop through the real screen stack and progress store, covering slot
 * choice, equipping, clearing and diamond purchases. Stock and equipment go into the store first
 * and the shop is opened through OpenShop afterwards, because opening is the moment when a slot
 * whose item ran out is cleared.
 */
#include "tests/game/level/HudTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/items/ItemIngameEquipSlotController.h"
#include "game/items/ShopItemIngamePopup.h"

#include <gtest/gtest.h>

namespace {

using game::ItemIngameType;

game::ShopItemIngamePopup &OpenShop(test::HudTestWorld &world)
{
	auto *shop = dynamic_cast<game::ShopItemIngamePopup *>(
		world.Stack().Push(game::GlobalUIInfo::ShopItemIngamePopup));
	EXPECT_NE(shop, nullptr);
	world.Step();
	return *shop;
}

TEST(ShopItemIngamePopup, EquippingIntoTheSecondSlotFirstShowsItThere)
{
	test::HudTestWorld world;
	world.Data().SetAmountItemIngame(ItemIngameType::RocketRain, 2);
	game::ShopItemIngamePopup &shop = OpenShop(world);
	ASSERT_EQ(shop.listItemIngameEquipSlot.size(), 2u);
	// Slots count from 0, so 1 is the second one. The choice waits in idSlot until EquipItem uses
	// it and puts it back to -1.
	shop.WaitSetItemPos(1);
	EXPECT_TRUE(shop.listItemIngameEquipSlot[1]->IsHighlighted());
	EXPECT_FALSE(shop.listItemIngameEquipSlot[0]->IsHighlighted());
	shop.EquipItem(ItemIngameType::RocketRain);
	EXPECT_EQ(shop.listItemIngameEquipSlot[1]->itemType, ItemIngameType::RocketRain);
	EXPECT_EQ(shop.listItemIngameEquipSlot[0]->itemType, ItemIngameType::None);
	EXPECT_EQ(shop.idSlot, -1);
	EXPECT_FALSE(shop.listItemIngameEquipSlot[1]->IsHighlighted());
}

TEST(ShopItemIngamePopup, AnEquippedKindThatRanOutIsClearedWhenTheShopOpens)
{
	test::HudTestWorld world;
	world.Data().SetAmountItemIngame(ItemIngameType::Heal, 1);
	world.Data().SetItemIngameEquip(ItemIngameType::Heal, 0);
	// The amount is added to the stock, not written over it: 1 and then -1 leaves 0 while Heal is
	// still marked as equipped.
	world.Data().SetAmountItemIngame(ItemIngameType::Heal, -1);
	game::ShopItemIngamePopup &shop = OpenShop(world);
	EXPECT_FALSE(world.Data().IsItemIngameEquiped(ItemIngameType::Heal));
	EXPECT_EQ(shop.listItemIngameEquipSlot[0]->itemType, ItemIngameType::None);
}

TEST(ShopItemIngamePopup, DiamondPurchaseNeedsThePriceAndAddsOneUnit)
{
	test::HudTestWorld world;
	game::ShopItemIngamePopup &shop = OpenShop(world);
	shop.ShowItemSelected(ItemIngameType::RocketRain);
	ASSERT_GE(shop.price, 0);
	// One diamond short is the closest refusal: a price of 10 gives a balance of 9. A price of 0
	// has no such case, so the refusal half is skipped.
	world.Data().SetDiamond(shop.price > 0 ? shop.price - 1 : 0);
	const int64_t before = world.Data().AmountItemIngame(ItemIngameType::RocketRain);
	if(shop.price > 0)
	{
		shop.BuyWithDiamondButtonClick();
		EXPECT_EQ(world.Data().AmountItemIngame(ItemIngameType::RocketRain), before);
	}
	world.Data().SetDiamond(shop.price);
	shop.BuyWithDiamondButtonClick();
	EXPECT_EQ(world.Data().Diamond(), 0);
	EXPECT_EQ(world.Data().AmountItemIngame(ItemIngameType::RocketRain), before + 1);
}

} // namespace
