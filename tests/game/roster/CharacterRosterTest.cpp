#include "tests/game/roster/RosterTestWorld.h"

#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/enemies/ZombieBase.h"
#include "game/framework/EventDispatcher.h"
#include "game/roster/CharacterRoster.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using game::CharacterRoster;
using game::RosterResult;

// What a character's next upgrade and a skin cost, from the shipped sheets and the remote
// defaults: coins at the owned level L, diamonds at L - 1, a skin by (character, skin).
struct PriceCase {
	const char *name;
	int32_t id;
	int32_t ownedLevel;   // 0: not owned
	int32_t skin;
	int64_t coinUpgrade;
	int64_t diamondUpgrade;
	int64_t skinCoins;
	int64_t skinDiamonds;
};

class RosterPrices : public testing::TestWithParam<PriceCase> {};

TEST_P(RosterPrices, FollowTheOwnedLevelAndTheSkin)
{
	const PriceCase &c = GetParam();
	test::RosterTestWorld roster;
	if(c.ownedLevel > 0)
		roster.Own(c.id, c.ownedLevel);
	EXPECT_EQ(CharacterRoster::Level(c.id), c.ownedLevel > 0 ? c.ownedLevel : 1);
	EXPECT_EQ(CharacterRoster::CoinUpgradePrice(c.id), c.coinUpgrade);
	EXPECT_EQ(CharacterRoster::DiamondUpgradePrice(c.id), c.diamondUpgrade);
	EXPECT_EQ(game::GameConfig::GetCoinUnlockChar(c.id, c.skin), c.skinCoins);
	EXPECT_EQ(game::GameConfig::GetDiamondUnlockChar(c.id, c.skin), c.skinDiamonds);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterPrices, testing::Values(
	// The Pistol: 100 coins and x1.15 a level; 5 diamonds.
	PriceCase{"PistolFirstLevel", 0, 1, 1, 100, 5, 3500, 70},
	PriceCase{"PistolSecondLevel", 0, 2, 2, 115, 5, 5000, 100},
	PriceCase{"PistolThirdLevel", 0, 3, 3, 132, 5, 6500, 130},
	// Diamonds are asked at one level below: level 11 pays level 10's 7.
	PriceCase{"PistolEleventhLevel", 0, 11, 0, 404, 7, 0, 0},
	// A character not owned is priced at level 1; its skin 0 is the character itself.
	PriceCase{"ShotgunNotOwned", 7, 0, 0, 120, 6, 1000, 60},
	PriceCase{"WitchNotOwned", 9, 0, 0, 250, 15, 8000, 400}),
	[](const auto &info) { return std::string(info.param.name); });

// Buying and upgrading: the balance pays exactly the price or nothing happens.
TEST(CharacterRoster, AnUpgradeTakesThePriceRaisesTheLevelAndTellsTheSquad)
{
	test::RosterTestWorld roster;
	game::GameData &data = roster.Data();
	std::map<game::EventID, int> posted;
	for(game::EventID id : {game::EventID::UpdateData, game::EventID::UpdatePlayerStats, game::EventID::ChangeSkin})
		game::EventDispatcher::I().RegisterListener(&posted, id, [&posted, id](const void *, const std::any &) { ++posted[id]; });

	data.SetCoin(99);
	EXPECT_EQ(CharacterRoster::UpgradeWithCoin(0), RosterResult::NotEnoughCoin);
	EXPECT_EQ(data.GetCharacterData(0)->level, 1);
	EXPECT_EQ(data.Coin(), 99);
	EXPECT_TRUE(posted.empty());

	data.SetCoin(100);
	EXPECT_EQ(CharacterRoster::UpgradeWithCoin(0), RosterResult::Done);
	EXPECT_EQ(data.GetCharacterData(0)->level, 2);
	EXPECT_EQ(data.Coin(), 0);
	EXPECT_EQ(data.LastCharacterUpgrade(), 0);
	EXPECT_EQ(posted[game::EventID::UpdatePlayerStats], 1);
	EXPECT_EQ(posted[game::EventID::UpdateData], 1);

	// The last-upgraded character now short of coins is the one offered an ad upgrade.
	EXPECT_TRUE(CharacterRoster::OffersAdUpgrade(0));
	EXPECT_EQ(CharacterRoster::UpgradeForAd(0), RosterResult::Done);
	EXPECT_EQ(data.GetCharacterData(0)->level, 3);

	data.SetDiamond(5);
	EXPECT_EQ(CharacterRoster::UpgradeWithDiamond(0), RosterResult::Done);
	EXPECT_EQ(data.Diamond(), 0);
	EXPECT_EQ(data.GetCharacterData(0)->level, 4);
	EXPECT_EQ(CharacterRoster::UpgradeWithDiamond(0), RosterResult::NotEnoughDiamond);
	game::EventDispatcher::I().RemoveListener(&posted, game::EventID::UpdateData);
	game::EventDispatcher::I().RemoveListener(&posted, game::EventID::UpdatePlayerStats);
	game::EventDispatcher::I().RemoveListener(&posted, game::EventID::ChangeSkin);
}

TEST(CharacterRoster, SkinZeroWithCoinsIsTheCharacterAndOtherSkinsDressAnOwnedOne)
{
	test::RosterTestWorld roster;
	game::GameData &data = roster.Data();
	data.SetCharacterAvailable(7);
	data.SetCoin(1000 + 3500);
	// A skin of a character not owned yet is not for sale.
	EXPECT_EQ(CharacterRoster::BuySkinWithCoin(7, 1), RosterResult::Refused);
	EXPECT_EQ(CharacterRoster::BuySkinWithCoin(7, 0), RosterResult::Done);
	EXPECT_TRUE(data.IsCharacterUnlocked(7));
	EXPECT_EQ(data.Coin(), 3500);
	EXPECT_EQ(CharacterRoster::BuySkinWithCoin(7, 1), RosterResult::Done);
	EXPECT_TRUE(data.CheckSkinUnlockByCharId(7, 1));
	EXPECT_EQ(data.GetSkinByIdCharacter(7), 1);
	EXPECT_EQ(data.Coin(), 0);
	// Owned already: refused before anything is charged.
	data.SetCoin(10'000);
	EXPECT_EQ(CharacterRoster::BuySkinWithCoin(7, 1), RosterResult::Refused);
	EXPECT_EQ(data.Coin(), 10'000);
	EXPECT_EQ(CharacterRoster::SelectSkin(7, 0), RosterResult::Done);
	EXPECT_EQ(data.GetSkinByIdCharacter(7), 0);
	EXPECT_EQ(CharacterRoster::SelectSkin(7, 2), RosterResult::Refused);
}

// A character id or skin index from outside the roster: one log line, nothing spent,
// nothing changed.
struct BadCase {
	const char *name;
	std::function<RosterResult()> request;
};

class RosterBadInput : public testing::TestWithParam<BadCase> {};

TEST_P(RosterBadInput, IsRefusedWithOneLogLineAndNothingSpent)
{
	test::RosterTestWorld roster;
	game::GameData &data = roster.Data();
	data.SetCoin(1'000'000);
	data.SetDiamond(1'000'000);
	const std::string before = data.Data.ToJson().dump();
	engine::LogCapture log;
	EXPECT_EQ(GetParam().request(), RosterResult::Refused);
	EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
	EXPECT_EQ(data.Data.ToJson().dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Requests, RosterBadInput, testing::Values(
	BadCase{"UpgradeUnknownId", [] { return CharacterRoster::UpgradeWithCoin(12); }},
	BadCase{"UpgradeNegativeId", [] { return CharacterRoster::UpgradeWithDiamond(-1); }},
	BadCase{"UpgradeNotOwned", [] { return CharacterRoster::UpgradeForAd(7); }},
	BadCase{"BuyUnknownCharacter", [] { return CharacterRoster::BuyCharacterWithDiamond(10); }},
	BadCase{"SkinPastTheCharacter", [] { return CharacterRoster::BuySkinWithDiamond(0, 4); }},
	BadCase{"NegativeSkin", [] { return CharacterRoster::BuySkinWithCoin(0, -1); }},
	BadCase{"SkinNotGivenForAds", [] { return CharacterRoster::GrantSkinForAd(0, 2); }},
	BadCase{"SkinOfUnknownCharacter", [] { return CharacterRoster::SelectSkin(42, 0); }}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST(CharacterRoster, UpgradesAndPurchasesFeedTheirKindsAchievements)
{
	test::RosterTestWorld roster;
	std::vector<std::string> progress;
	game::ZombieBase::SetAchievementProgress([&progress](std::string_view id, int32_t amount) {
		progress.push_back(std::string(id) + "+" + std::to_string(amount));
	});
	roster.Data().SetCoin(100);
	ASSERT_EQ(CharacterRoster::UpgradeWithCoin(0), RosterResult::Done);
	roster.Data().SetDiamond(1000);
	ASSERT_EQ(CharacterRoster::BuyCharacterWithDiamond(3), RosterResult::Done);
	CharacterRoster::AddPurchaseAchievement(3);
	// The Shotgun's purchase counts; it has no upgrade achievement.
	CharacterRoster::AddPurchaseAchievement(7);
	roster.Own(7);
	ASSERT_EQ(CharacterRoster::UpgradeForAd(7), RosterResult::Done);
	game::ZombieBase::SetAchievementProgress({});
	EXPECT_EQ(progress, (std::vector<std::string>{"06+1", "04+1", "08+1"}));
}

} // namespace
