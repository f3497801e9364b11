/*
 * Runs the shop, its item and starter-pack popups and the buying flow on a headless engine, and
 * checks the labels, pages and saved balances they leave. The fixture boots the game on a fresh
 * save and runs frames until a level is playing, so its tests begin there and not on the home
 * screen. Screens are pushed on the canvas stack and then reached through their singletons, with
 * frames run in between so they can settle. The dialog test builds its own engine, since it
 * replaces the store between creating the engine and registering the game.
 */
#include "game/store/IAPShopPopup.h"
#include "game/store/StarterPackPopup.h"

#include "game/data/FirebaseRemote.h"
#include "game/data/GameData.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PurchaseDialog.h"
#include "game/level/GameplayMenu.h"
#include "game/shell/GameRegistration.h"
#include "game/store/BuyIAP.h"
#include "game/store/ContentShopItem.h"
#include "game/store/IAPManager.h"
#include "game/items/ShopItemIngamePopup.h"

#include "support/TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/MainLoop.h"
#include "engine/scene/Services.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>

namespace {

// The game as the app starts it, on a save folder of its own, with the store's screens
// opened over the home as a player opens them.
class StoreScreens : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The console switch outlives the engine, so TearDown turns it on again for the tests that
		// follow.
		engine::Log::SetConsoleEnabled(false);
		engine::Settings settings;
		settings.headless = true;
		settings.assetsRoot = SQUADFALL_TEST_ASSETS;
		engine::RunMode mode;
		mode.saveFolder = folder.Path();
		engine = engine::MainLoop::CreateEngine(settings, mode);
		game::Register(*engine);
		game::Boot(*engine);
		// Through the splash to the first level, which a fresh save plays at once.
		engine::MainLoop(*engine).RunHeadless(15.f, [] { return game::GameplayMenu::isGamePlay; });
		Run(1.f);
	}

	void TearDown() override
	{
		// The engine goes first, while the services it may still look up are registered; clearing
		// them afterwards keeps them from reaching the next test.
		engine.reset();
		engine::Services::ResetAll();
		engine::Log::ResetOnce();
		engine::Log::SetConsoleEnabled(true);
	}

	// Each call makes a new MainLoop, so whatever carries over from one run to the next lives in
	// the engine. The empty callback sets no early stop.
	void Run(float seconds) { engine::MainLoop(*engine).RunHeadless(seconds, {}); }

	// The screen as a PNG beside the test's other temporary files, for a person to look at.
	void Shoot(const std::string &name)
	{
		// The size check catches an empty or cut-off image, not a wrong picture. A failed ASSERT
		// here leaves only this helper: the calling test is marked failed but goes on.
		const std::string path = ::testing::TempDir() + "squadfall-" + name + ".png";
		ASSERT_TRUE(engine::RenderScreenshot(*engine, path));
		EXPECT_GT(std::filesystem::file_size(path), 1000u);
	}

	// The page travels as a std::any holding an int. The reference returned is the popup's
	// singleton, not a copy, so later frames show through it.
	game::IAPShopPopup &OpenShop(int page)
	{
		game::CanvasManager::Instance().Push(game::GlobalUIInfo::IAPShopPopup, {std::any(page)});
		Run(0.6f);
		return game::IAPShopPopup::I();
	}

	// Returns the first match in the order the children are listed, or null when there is none;
	// the pointer stays owned by the scene.
	template<class T>
	T *Find(engine::GameObject &root, const std::function<bool(const T &)> &match)
	{
		std::vector<T *> all;
		root.GetComponentsInChildren(all, true);
		for(T *one : all)
			if(match(*one))
				return one;
		return nullptr;
	}

	// The search starts at the shop's own object and not at the current page, so a test can click
	// an offer without first moving to its page.
	game::BuyIAP *Offer(game::IAPShopPopup &shop, game::ItemType type)
	{
		return Find<game::BuyIAP>(shop.Owner(), [type](const game::BuyIAP &b) { return b.itemType == type; });
	}

	// The pack offer started hoursAgo hours before now.
	void StartOfferHoursAgo(int64_t hours)
	{
		// The shift is made in epoch seconds, 2 hours being 7200, and only the result is turned
		// into local time and text, the form in which the start is stored.
		engine::WallClock &clock = engine::PlatformServices::Of(*engine)->Clock();
		game::GameData::I().SetTimeEvent(engine::FormatDateTime(clock.ToLocal(clock.NowEpochSeconds() - hours * 3600)));
	}

	// Declared before the engine, so it is destroyed after it: the engine was given this path for
	// its saves.
	test::TempFolder folder;
	std::unique_ptr<engine::Engine> engine;
};

TEST_F(StoreScreens, LimitedPacksShowSoldOnceBoughtAndClosedOnceTheOfferIsOverEvenInALevel)
{
	ASSERT_TRUE(game::GameplayMenu::isGamePlay) << "this run plays a level, where the home's countdown is stopped";
	StartOfferHoursAgo(2);
	game::IAPShopPopup &shop = OpenShop(game::IAPShopPopup::kPackPage);
	// An offer lasts 24 hours, so 2 hours in leaves 22:00:00. Frames have run since the start was
	// set, so a countdown already at 21:59:59 passes too; rfind from position 0 is a prefix test.
	const std::string left = shop.timeStarterPackText->GetText();
	EXPECT_TRUE(left == "22:00:00" || left.rfind("21:59:", 0) == 0) << left;
	EXPECT_TRUE(shop.buyRamboPackButton->Owner().ActiveInHierarchy());

	// Bought from the shop: the store answers, the pack is granted and marked at once.
	const int64_t diamonds = game::GameData::I().Diamond();
	game::BuyIAP *starter = Offer(shop, game::ItemType::buyStarterPack);
	ASSERT_NE(starter, nullptr);
	// The click only starts the purchase; the store's answer is taken in during the frames run
	// next.
	starter->ClickBuy();
	Run(0.2f);
	EXPECT_EQ(shop.timeStarterPackText->GetText(), game::IAPShopPopup::kSold);
	EXPECT_FALSE(shop.buyStarterPackButton->Owner().ActiveInHierarchy());
	// The grant is measured against the balance read before the click, and the amount comes from
	// the config, so changing the config does not break the test.
	EXPECT_EQ(game::GameData::I().Diamond(), diamonds + game::FirebaseRemote::Instance().iAPConfig.AmountDiamonPackStarter);

	// The offer over: the others close, the bought one stays sold.
	StartOfferHoursAgo(25);
	// The shop is not reopened, so its labels must notice the new start time by themselves while
	// frames run.
	Run(1.2f);
	// Sold wins over closed: this pack is past its 24 hours like the others but keeps the label
	// from its purchase.
	EXPECT_EQ(shop.timeStarterPackText->GetText(), game::IAPShopPopup::kSold);
	// Naming std::pair in the first entry fixes the element type for the two bare braces after it.
	for(const auto &[time, buy] : {std::pair{shop.timeRamboPackText, shop.buyRamboPackButton},
		{shop.timeWeaponPackText, shop.buyWeaponPackButton}, {shop.timeBillionarePackText, shop.buyBillionarePackButton}})
	{
		EXPECT_EQ(time->GetText(), game::IAPShopPopup::kClosed);
		EXPECT_FALSE(buy->Owner().ActiveInHierarchy());
	}
	Shoot("shop-packs-closed");
}

TEST_F(StoreScreens, TooFewDiamondsForAGoldBoxOrAnItemGlideToTheDiamondsPageAndSpendNothing)
{
	game::GameData &data = game::GameData::I();
	// The assertion on the box's price below makes sure that 10 really is too little, whatever
	// price is configured.
	data.SetDiamond(10);
	game::IAPShopPopup &shop = OpenShop(game::IAPShopPopup::kCoinPage);
	game::BuyIAP *large = Offer(shop, game::ItemType::buyLargeBoxOfGoldPack);
	ASSERT_NE(large, nullptr);
	ASSERT_GT(large->DiamondPrice(), 10);
	const int64_t coins = data.Coin();
	large->ClickBuy();
	Run(0.6f);
	EXPECT_EQ(shop.CurrentPage(), game::IAPShopPopup::kDiamondPage);
	EXPECT_EQ(data.Diamond(), 10);
	EXPECT_EQ(data.Coin(), coins);

	// With the price exactly, the box is paid and its coins credited.
	data.SetDiamond(large->DiamondPrice());
	// No frames are run before the checks: a box paid in diamonds is settled within the click,
	// unlike a purchase that waits for the store. A balance equal to the price is enough.
	large->ClickBuy();
	EXPECT_EQ(data.Diamond(), 0);
	// The earlier count still serves as the base because the refused click added nothing. With an
	// average upgrade cost of 100, the box would add 2500 coins.
	EXPECT_EQ(data.Coin(), coins + 25 * data.AverageCoinUpgradeCharacter());

	// An item card bought with exactly its price leaves no diamonds and one more item.
	shop.SelectPage(game::IAPShopPopup::kMemberPage);
	game::ContentShopItem *heal = Find<game::ContentShopItem>(shop.Owner(),
		[](const game::ContentShopItem &c) { return c.itemType == game::ItemIngameType::Heal; });
	ASSERT_NE(heal, nullptr);
	ASSERT_GT(heal->price, 0);
	data.SetDiamond(heal->price);
	const int64_t heals = data.AmountItemIngame(game::ItemIngameType::Heal);
	heal->BuyWithDiamond();
	EXPECT_EQ(data.Diamond(), 0);
	EXPECT_EQ(data.AmountItemIngame(game::ItemIngameType::Heal), heals + 1);
	// The label gives the total owned, not the number just bought: with 2 before, it reads x3.
	EXPECT_EQ(heal->txtAmountItem->GetText(), "x" + std::to_string(heals + 1));
	// The balance is now 0, so this second try must be refused, leave the count alone and lead to
	// the diamonds page.
	heal->BuyWithDiamond();
	Run(0.6f);
	EXPECT_EQ(shop.CurrentPage(), game::IAPShopPopup::kDiamondPage);
	EXPECT_EQ(data.AmountItemIngame(game::ItemIngameType::Heal), heals + 1);
}

TEST_F(StoreScreens, TheItemShopShortOfDiamondsOpensTheShopOnItsDiamondsPage)
{
	game::GameData::I().SetDiamond(0);
	game::CanvasManager &stack = game::CanvasManager::Instance();
	ASSERT_NE(stack.Push(game::GlobalUIInfo::ShopItemIngamePopup), nullptr);
	Run(0.5f);
	game::ShopItemIngamePopup &items = game::ShopItemIngamePopup::I();
	// The buy click takes no item, so the selection has to be made first.
	items.ShowItemSelected(game::ItemIngameType::RocketRain);
	items.BuyWithDiamondButtonClick();
	Run(0.6f);
	// The test never pushes the shop itself, so a valid instance here shows that the refused
	// purchase opened it. This is checked before I() is used.
	ASSERT_TRUE(game::IAPShopPopup::IsInstanceValid());
	EXPECT_EQ(game::IAPShopPopup::I().CurrentPage(), game::IAPShopPopup::kDiamondPage);
}

// A window run: the shop's buy button asks through the store's dialog, and the tester's
// answer decides.
TEST(StoreDialog, ABuyButtonAsksTheStoreDialogAndPaysOnlyWhenPaid)
{
	engine::Log::SetConsoleEnabled(false);
	test::TempFolder folder;
	engine::Settings settings;
	settings.headless = true;
	settings.assetsRoot = SQUADFALL_TEST_ASSETS;
	engine::RunMode mode;
	mode.saveFolder = folder.Path();
	std::unique_ptr<engine::Engine> engine = engine::MainLoop::CreateEngine(settings, mode);
	engine::SimulatedStoreOptions window;
	window.window = true;
	// Done before Register and Boot, so the game starts with the store that asks through a window.
	engine::PlatformServices::Of(*engine)->ReplaceStore(window);
	game::Register(*engine);
	game::Boot(*engine);
	game::PurchaseDialog &dialog = game::PurchaseDialog::Create(engine->GetScene());
	engine::MainLoop loop(*engine);
	loop.RunHeadless(1.f, {});
	game::CanvasManager::Instance().Push(game::GlobalUIInfo::IAPShopPopup, {std::any(game::IAPShopPopup::kDiamondPage)});
	loop.RunHeadless(0.6f, {});
	// This test stands outside the fixture and so searches by hand; unlike Find, the loop keeps
	// the last match.
	std::vector<game::BuyIAP *> offers;
	game::IAPShopPopup::I().Owner().GetComponentsInChildren(offers, true);
	game::BuyIAP *bag = nullptr;
	for(game::BuyIAP *offer : offers)
		if(offer->itemType == game::ItemType::buyBagOfDiamondPack)
			bag = offer;
	ASSERT_NE(bag, nullptr);
	const int64_t diamonds = game::GameData::I().Diamond();
	bag->ClickBuy();
	loop.RunHeadless(0.2f, {});
	ASSERT_TRUE(dialog.IsShown());
	ASSERT_TRUE(engine::RenderScreenshot(*engine, ::testing::TempDir() + "squadfall-store-dialog.png"));
	EXPECT_EQ(game::GameData::I().Diamond(), diamonds) << "nothing before the answer";
	// Stands in for the tester's answer. The purchase stays pending until then, and the frames
	// after it close the dialog and credit the diamonds.
	engine::PlatformServices::Of(*engine)->Store().Answer(engine::PurchaseOutcome::Success);
	loop.RunHeadless(0.2f, {});
	EXPECT_FALSE(dialog.IsShown());
	EXPECT_EQ(game::GameData::I().Diamond(), diamonds + game::FirebaseRemote::Instance().iAPConfig.AmountBagOfDiamond);
	engine.reset();
	engine::Services::ResetAll();
	engine::Log::ResetOnce();
	engine::Log::SetConsoleEnabled(true);
}

// What each paid pack shows is what buying it adds.
TEST_F(StoreScreens, EveryPaidPackGrantsTheAmountsItsButtonShows)
{
	game::IAPShopPopup &shop = OpenShop(game::IAPShopPopup::kPackPage);
	game::GameData &data = game::GameData::I();
	for(game::ItemType type : {game::ItemType::buyStarterPack, game::ItemType::buyRemoveAdsPack,
			game::ItemType::buyRamboRecruit, game::ItemType::buyBillionarePack, game::ItemType::buySub,
			game::ItemType::buyCoin, game::ItemType::buyEpicBoxOfDiamondPack})
	{
		// All the packs share the same checks, so the trace adds the type's number to a failure.
		SCOPED_TRACE(static_cast<int>(type));
		game::BuyIAP *offer = Offer(shop, type);
		ASSERT_NE(offer, nullptr);
		// For this pack the coins are worked out from the highest upgrade cost: at 300, 20 times
		// that is 6000. Both amounts are taken before the click, so the purchase cannot shift what
		// is expected.
		const int64_t shownCoins = type == game::ItemType::buyBillionarePack
			? 20 * data.HighestCoinUpgradeCharacterCurrent() : offer->ShownCoins();
		const int64_t shownDiamonds = offer->ShownDiamonds();
		// Read again on every pass, because the packs bought before have already raised the
		// balances.
		const int64_t coins = data.Coin();
		const int64_t diamonds = data.Diamond();
		offer->ClickBuy();
		Run(0.2f);
		EXPECT_EQ(data.Coin() - coins, shownCoins);
		EXPECT_EQ(data.Diamond() - diamonds, shownDiamonds);
	}
	// This pack is judged by items instead of currency: going from 5 rockets to 8 must match a
	// label of +3 ROCKETS.
	const int64_t rockets = data.AmountItemIngame(game::ItemIngameType::RocketRain);
	Offer(shop, game::ItemType::buyWeaponSupport)->ClickBuy();
	Run(0.2f);
	EXPECT_EQ(shop.item1WeaponPackText->GetText(),
		"+" + std::to_string(data.AmountItemIngame(game::ItemIngameType::RocketRain) - rockets) + " ROCKETS");
}

TEST_F(StoreScreens, TheShopOpensOnThePageItIsAskedForAndGlidesToAnotherWhenAskedAgain)
{
	ASSERT_TRUE(game::IAPManager::Instance().IsInitialized());
	game::CanvasManager &stack = game::CanvasManager::Instance();
	ASSERT_NE(stack.Push(game::GlobalUIInfo::IAPShopPopup, {std::any(game::IAPShopPopup::kDiamondPage)}), nullptr);
	Run(0.6f);
	game::IAPShopPopup &shop = game::IAPShopPopup::I();
	EXPECT_EQ(shop.CurrentPage(), game::IAPShopPopup::kDiamondPage);
	// The shop and its scroll view each report a page, and the two must agree once the move has
	// ended.
	EXPECT_EQ(shop.scrollSnapRect_SP->CurrentPage(), game::IAPShopPopup::kDiamondPage);
	// This run plays a level: the shop is its in-level copy, with the short texts.
	const std::string bag = std::to_string(game::FirebaseRemote::Instance().iAPConfig.AmountBagOfDiamond);
	EXPECT_TRUE(shop.isPopupIngame);
	EXPECT_EQ(shop.bagOfDiamondInfoText->GetText(), "+ " + bag);
	Shoot("shop-diamonds");
	// Both flags are cleared by hand, and FillTexts is then called because the labels were already
	// written in their short form.
	game::GameplayMenu::isGamePlay = false;
	shop.isPopupIngame = false;
	shop.FillTexts();
	EXPECT_EQ(shop.bagOfDiamondInfoText->GetText(), "+ " + bag + " Diamonds");
	// The shop is still open, and the same reference is read afterwards: a second push has to move
	// the existing popup to the new page.
	stack.Push(game::GlobalUIInfo::IAPShopPopup, {std::any(game::IAPShopPopup::kCoinPage)});
	Run(0.6f);
	EXPECT_EQ(shop.CurrentPage(), game::IAPShopPopup::kCoinPage);
	EXPECT_EQ(shop.scrollSnapRect_SP->CurrentPage(), game::IAPShopPopup::kCoinPage);
	Shoot("shop-coins");
	shop.SelectPageLerp(game::IAPShopPopup::kMemberPage);
	Run(0.6f);
	Shoot("shop-vip");
	shop.SelectPageLerp(game::IAPShopPopup::kPackPage);
	Run(0.6f);
	EXPECT_TRUE(shop.buyStarterPackButton->Owner().ActiveInHierarchy());
	Shoot("shop-packs");
}

TEST_F(StoreScreens, TheStarterPackOfferShowsItsContentsAndTimeLeft)
{
	ASSERT_NE(game::CanvasManager::Instance().Push(game::GlobalUIInfo::StarterPackPopup), nullptr);
	Run(1.5f);
	game::StarterPackPopup &popup = game::StarterPackPopup::I();
	const auto &c = game::FirebaseRemote::Instance().iAPConfig;
	EXPECT_EQ(popup.diamondText->GetText(), "+" + std::to_string(c.AmountDiamonPackStarter) + " DIAMONDS");
	// Eight characters fit HH:MM:SS, such as 23:59:58; the digits depend on the time passed, so
	// only the length is checked.
	EXPECT_EQ(popup.timeText->GetText().size(), 8u) << popup.timeText->GetText();
	EXPECT_TRUE(popup.buyBtn->Owner().ActiveInHierarchy());
	Shoot("starter-pack");
}

} // namespace
