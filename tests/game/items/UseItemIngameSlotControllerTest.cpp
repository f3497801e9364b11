/*
 * Checks the button that spends an in-game item and the purchase call that adds stock for a price.
 * SlotFixture wires a bare button into a headless world; the tests stock the store, set up the
 * button, call UseItem and read back the stock, the cool-down flag, the texts or the open popup.
 * The table tests build a fresh world for each row, so balances and cool-downs do not carry over.
 */
#include "tests/game/level/HudTestWorld.h"

#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/items/BuyItemPopup.h"
#include "game/items/ItemPurchase.h"
#include "game/items/UseItemIngameSlotController.h"
#include "game/level/ZombieModeManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using game::ItemIngameType;

// The world is declared first because the constructor creates the button and its labels in that
// world's scene. The raw pointers own nothing and are good only while the world lives.
struct SlotFixture {
	test::HudTestWorld world;
	game::UseItemIngameSlotController *slot = nullptr;
	engine::Text *countdown = nullptr;
	engine::Image *plus = nullptr;

	SlotFixture()
	{
		engine::RectTransform &root = engine::RectTransform::Create(world.Engine().GetScene(), "slot");
		slot = &root.Owner().AddComponent<game::UseItemIngameSlotController>();
		countdown = &engine::RectTransform::Create(root.Owner(), "cd").Owner().AddComponent<engine::Text>();
		plus = &engine::RectTransform::Create(root.Owner(), "plus").Owner().AddComponent<engine::Image>();
		slot->countdownText = countdown;
		slot->plusIconImage = plus;
		slot->amountText = &engine::RectTransform::Create(root.Owner(), "amount").Owner().AddComponent<engine::Text>();
	}
	void Put(ItemIngameType type, float cooldown)
	{
		// This descriptor is a local, so the pointer given to SetupStart is valid only for the
		// length of that call.
		game::ItemIngameInfo info{"item", type, "Disc", engine::Colour::White(), cooldown};
		slot->SetupStart(&info);
	}
};

TEST(UseItemIngameSlotController, RefusalsLeaveStockAndCooldownAlone)
{
	// One reason for refusal per row, with the others switched off, so a failing row points at a
	// single guard. Stock is 3 in each, which keeps an empty stock from being the cause.
	struct Case {
		const char *name;
		ItemIngameType type;
		bool won;
		bool lost;
		bool cooling;
		bool empty;
	};
	const Case cases[] = {
		{"won level", ItemIngameType::RocketRain, true, false, false, false},
		{"lost level", ItemIngameType::RocketRain, false, true, false, false},
		{"cool-down running", ItemIngameType::RocketRain, false, false, true, false},
		{"empty button", ItemIngameType::None, false, false, false, true},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		SlotFixture f;
		auto &level = f.world.Create("Level").AddComponent<game::ZombieModeManager>();
		level.isWin = c.won;
		level.isLose = c.lost;
		f.world.Data().SetAmountItemIngame(ItemIngameType::RocketRain, 3);
		if(c.empty)
			f.slot->SetupStart(nullptr);
		else
			f.Put(c.type, 5.f);
		// Written after the setup, so the flag holds the row's value whatever the setup left in
		// it.
		f.slot->isItemCanUse = !c.cooling;
		f.slot->UseItem();
		EXPECT_EQ(f.world.Data().AmountItemIngame(ItemIngameType::RocketRain), 3);
		EXPECT_EQ(f.slot->isItemCanUse, !c.cooling);
		// A refused use must not fall through to the offer to buy more, which belongs to an empty
		// stock.
		EXPECT_FALSE(game::CanvasManager::Instance().IsPopupShow(game::GlobalUIInfo::BuyItemPopup));
	}
}

TEST(UseItemIngameSlotController, HealWhileEveryoneIsFullSpendsNothing)
{
	SlotFixture f;
	auto &level = f.world.Create("Level").AddComponent<game::ZombieModeManager>();
	f.world.Data().SetAmountItemIngame(ItemIngameType::Heal, 2);
	f.Put(ItemIngameType::Heal, 5.f);
	// Read before the use, since healing could change the answer. Full health must leave 2 units
	// and a free button; otherwise one unit goes and the cool-down starts.
	const bool full = level.AllCharacterFullHealth();
	f.slot->UseItem();
	EXPECT_EQ(f.world.Data().AmountItemIngame(ItemIngameType::Heal), full ? 2 : 1);
	EXPECT_EQ(f.slot->isItemCanUse, full);
}

TEST(UseItemIngameSlotController, CooldownCountsWholeSecondsOfGameTimeThenFreesTheButton)
{
	SlotFixture f;
	f.world.Data().SetAmountItemIngame(ItemIngameType::RocketRain, 1);
	f.Put(ItemIngameType::RocketRain, 5.f);
	f.slot->UseItem();
	EXPECT_EQ(f.world.Data().AmountItemIngame(ItemIngameType::RocketRain), 0);
	EXPECT_FALSE(f.slot->isItemCanUse);
	// The text is sampled right after the use and then once a second, so the last sample, taken 4
	// s in, still reads 1s and not 0s.
	std::vector<std::string> shown{f.countdown->GetText()};
	for(int s = 0; s < 4; ++s)
	{
		f.world.RunSeconds(1.f);
		shown.push_back(f.countdown->GetText());
	}
	EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
	// A pause stops the cool-down.
	f.world.Engine().Time().SetTimeScale(0.f);
	f.world.RunSeconds(2.f);
	EXPECT_FALSE(f.slot->isItemCanUse);
	f.world.Engine().Time().SetTimeScale(1.f);
	// With 4 s already counted and the pause adding nothing, 1.02 s is 51 frames of 20 ms and
	// brings the total to 5.02 s, one frame past the end.
	f.world.RunSeconds(1.02f);
	EXPECT_TRUE(f.slot->isItemCanUse);
	EXPECT_FALSE(f.countdown->Owner().ActiveSelf());
	// The single unit is gone, so the end of the cool-down brings up the plus icon in place of the
	// countdown. isItemCanUse tells only that no cool-down runs; IsAvailable stays false without
	// stock.
	EXPECT_TRUE(f.plus->Owner().ActiveSelf());
	EXPECT_FALSE(f.slot->IsAvailable());
}

TEST(UseItemIngameSlotController, OutOfStockPausesAndOpensTheBuyPopupForThatKind)
{
	for(const auto &[type, heal] : {std::pair{ItemIngameType::Heal, true}, std::pair{ItemIngameType::RocketRain, false}})
	{
		SlotFixture f;
		// No stock is added first, so the use finds none and turns into an offer to buy. The world
		// stops at time scale 0 while the popup is open.
		f.Put(type, 5.f);
		f.slot->UseItem();
		EXPECT_EQ(f.world.Engine().Time().TimeScale(), 0.f);
		auto *popup = dynamic_cast<game::BuyItemPopup *>(
			game::CanvasManager::Instance().FindOpen(game::GlobalUIInfo::BuyItemPopup));
		ASSERT_NE(popup, nullptr);
		EXPECT_EQ(popup->isHealItem, heal);
		EXPECT_EQ(popup->typeItemSelected, type);
	}
}

TEST(UseItemIngameSlotController, PickupIsUsedOnceAndEmptiesTheButton)
{
	SlotFixture f;
	// No stock is set for Shield, yet the button is available: the held pickup itself is the one
	// use. Using it clears info and, with a cool-down of 0, leaves the button free for the next
	// pickup.
	f.Put(ItemIngameType::Shield, 0.f);
	EXPECT_TRUE(f.slot->IsAvailable());
	f.slot->UseItem();
	EXPECT_FALSE(f.slot->info.has_value());
	EXPECT_TRUE(f.slot->isItemCanUse);
}

TEST(ItemPurchase, PaysOnlyWhatThePlayerHasAndRefusesNegativePrices)
{
	struct Case {
		const char *name;
		int64_t balance;
		int64_t price;
		bool diamonds;
		game::ItemPurchaseResult result;
		int64_t balanceAfter;
		int64_t stockAfter;
	};
	// Balances sit right at the price: 5 for 5 succeeds and leaves 0, while 39 for 40 fails and
	// stays 39. A price of -3 is refused because subtracting it would raise the balance from 5 to
	// 8. A price of 0 is an ordinary purchase.
	const Case cases[] = {
		{"diamonds equal to the price", 5, 5, true, game::ItemPurchaseResult::Bought, 0, 1},
		{"too few diamonds", 2, 3, true, game::ItemPurchaseResult::NotEnoughFunds, 2, 0},
		{"coins", 100, 40, false, game::ItemPurchaseResult::Bought, 60, 1},
		{"too few coins", 39, 40, false, game::ItemPurchaseResult::NotEnoughFunds, 39, 0},
		{"negative price", 5, -3, true, game::ItemPurchaseResult::Refused, 5, 0},
		{"free", 0, 0, true, game::ItemPurchaseResult::Bought, 0, 1},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		test::HudTestWorld world;
		game::GameData &data = world.Data();
		if(c.diamonds)
			data.SetDiamond(c.balance);
		else
			data.SetCoin(c.balance);
		// The stock is compared as a difference, so the row holds whatever amount a new save
		// starts with.
		const int64_t stock = data.AmountItemIngame(ItemIngameType::RocketRain);
		EXPECT_EQ(game::ItemPurchase::Buy(ItemIngameType::RocketRain, c.price, c.diamonds, true), c.result);
		EXPECT_EQ(c.diamonds ? data.Diamond() : data.Coin(), c.balanceAfter);
		EXPECT_EQ(data.AmountItemIngame(ItemIngameType::RocketRain) - stock, c.stockAfter);
	}
}

} // namespace
