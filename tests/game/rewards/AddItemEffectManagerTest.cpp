/*
 * Checks that a reward reaches the stored balance at once while the displayed balance catches up
 * as icons land, and that level and balance texts are formatted correctly. The display tests run
 * on real seconds and sample between icon landings, so each expected amount follows from the
 * number landed. TextData is tested separately with a table of inputs.
 */
#include "game/rewards/AddItemEffectManager.h"
#include "game/rewards/TextData.h"

#include "support/GameTestWorld.h"

#include "engine/scene/GameObject.h"
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Rewards {
	test::GameTestWorld world;
	game::AddItemEffectManager *fx = nullptr;

	Rewards()
	{
		fx = &world.Create("Rewards").AddComponent<game::AddItemEffectManager>();
		world.Step();
	}
	// The displayed balance is asked of the class, not of fx, so it can still be read after the
	// service is destroyed.
	int64_t Shown(game::ItemResourceType kind) const { return game::AddItemEffectManager::DisplayedBalance(kind); }
};

} // namespace

TEST(AddItemEffectManager, CreditsAtOnceAndTheCountersCountUpIconByIcon)
{
	Rewards r;
	const int64_t coins = game::GameData::I().Coin();
	bool done = false;
	// 25 coins over 10 icons make 2 each by integer division, and the last icon carries the
	// remaining 7. Landings run from 1.2 s to 2.1 s, and the samples at 1.25, 2.05 and 2.25 s fall
	// after one, nine and ten of them.
	r.fx->ShowItemsUI(game::ItemResourceType::Coin, 25, 10, [&done] { done = true; });
	EXPECT_EQ(game::GameData::I().Coin(), coins + 25) << "the store holds the whole reward from the start";
	EXPECT_EQ(r.Shown(game::ItemResourceType::Coin), coins) << "the counter waits for the icons";
	EXPECT_EQ(r.fx->countShowUI, 1);

	// The panel grows for 0.2 s, the first icon lands 1 s later, then one every 0.1 s.
	r.world.RunRealSeconds(1.25);
	EXPECT_EQ(r.Shown(game::ItemResourceType::Coin), coins + 2);
	r.world.RunRealSeconds(0.8);
	EXPECT_EQ(r.Shown(game::ItemResourceType::Coin), coins + 18) << "nine icons of 2";
	r.world.RunRealSeconds(0.2);
	EXPECT_EQ(r.Shown(game::ItemResourceType::Coin), coins + 25) << "the last brings 7";
	EXPECT_FALSE(done);
	r.world.RunRealSeconds(1.5);
	EXPECT_TRUE(done);
	EXPECT_EQ(r.fx->countShowUI, 0);
	EXPECT_EQ(game::GameData::I().Coin(), coins + 25) << "credited once";
}

TEST(AddItemEffectManager, SmallAndEmptyRewards)
{
	Rewards r;
	const int64_t diamonds = game::GameData::I().Diamond();
	// Ten icons are requested, but 3 diamonds only fill three, so no icon is worth zero. They land
	// at 1.2, 1.3 and 1.4 s.
	r.fx->ShowItemsUI(game::ItemResourceType::Diamond, 3, 10);
	r.world.RunRealSeconds(1.25);
	EXPECT_EQ(r.Shown(game::ItemResourceType::Diamond), diamonds + 1) << "3 icons of one diamond";
	r.world.RunRealSeconds(0.3);
	EXPECT_EQ(r.Shown(game::ItemResourceType::Diamond), diamonds + 3);

	const int64_t coins = game::GameData::I().Coin();
	bool done = false;
	r.fx->ShowItemsUI(game::ItemResourceType::Coin, 0, 10, [&done] { done = true; });
	r.world.RunRealSeconds(1.0);
	EXPECT_FALSE(done) << "an empty reward still shows its panel for a second";
	r.world.RunRealSeconds(0.6);
	EXPECT_TRUE(done);
	EXPECT_EQ(game::GameData::I().Coin(), coins);

	r.fx->ShowItemsUI(game::ItemResourceType::Heal, 5, 10);
	EXPECT_EQ(game::GameData::I().Coin(), coins) << "other kinds are shown, not credited";
}

TEST(AddItemEffectManager, TearingTheServiceDownMidFlightLosesNothing)
{
	Rewards r;
	const int64_t coins = game::GameData::I().Coin();
	r.fx->ShowItemsUI(game::ItemResourceType::Coin, 25, 10);
	// By 1.35 s two icons have landed, so the counter shows 4 of the 25 and the other 21 are still
	// in flight when the service goes.
	r.world.RunRealSeconds(1.35);
	r.fx->Owner().Destroy();
	r.world.Step();
	EXPECT_FALSE(game::AddItemEffectManager::Exists());
	EXPECT_EQ(r.Shown(game::ItemResourceType::Coin), coins + 25);
	// Without the service a reward is credited at once.
	game::AddItemEffectManager::Show(game::ItemResourceType::Coin, 5, 10);
	EXPECT_EQ(game::GameData::I().Coin(), coins + 30);
}

TEST(TextData, LevelAndBalanceTexts)
{
	test::GameTestWorld world;
	auto &text = world.Create("Text").AddComponent<game::TextData>();
	// The level is a zero-based index: 3 prints as 4, and as 5 for the next level. LevelWin prints
	// 3 unchanged. The balance of 1234 goes to every row but only affects the coin text.
	const struct {
		game::TextType type;
		int32_t level;
		const char *want;
	} cases[] = {{game::TextType::Coin, 0, "1.2K"}, {game::TextType::Level, 0, "Level: 1"},
		{game::TextType::NextLevel, 3, "Level: 5"}, {game::TextType::LevelNonTitle, 3, "4"},
		{game::TextType::NextLevelNonTitle, 3, "5"}, {game::TextType::LevelWin, 3, "Level: 3"},
		{game::TextType::MapTitle, 0, "Toronto: Day 1"}, {game::TextType::MapTitle, 7, "Boston: Day 3"},
		{game::TextType::LevelLose, 2, ""}};
	for(const auto &c : cases)
		EXPECT_EQ(text.TextFor(c.type, 1234, c.level), c.want) << static_cast<int>(c.type);
}
