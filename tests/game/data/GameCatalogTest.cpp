/*
 * Holds the game's data checker to the shipped data folder, which has to come back without errors,
 * and to temporary copies of it that carry one defect per case. A case edits either the parsed
 * JSON or the raw text of one file; the edited file is written back and game::CheckAllData has to
 * report an error containing the case's expected fragment. The fragments pin the wording of the
 * reports: file, key path, line or the rule that was broken. The shipped-data test also loads a
 * catalog and pins counts and links between its tables.
 */
#include "game/data/GameCatalog.h"

#include "game/data/DataFolder.h"

#include "engine/data/Json.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using engine::Json;

TEST(GameCatalog, TheShippedDataIsSound)
{
	const std::vector<std::string> errors = game::CheckAllData(SQUADFALL_TEST_ASSETS);
	EXPECT_TRUE(errors.empty()) << errors.size() << " problems, first: " << (errors.empty() ? "" : errors.front());

	// Load fills an error list too, but the test does not look at it: a problem in loading shows
	// through the counts and lookups below.
	std::vector<std::string> ignored;
	const auto catalog = game::GameCatalog::Load(game::DataFolder(SQUADFALL_TEST_ASSETS), ignored);
	// ASSERT, because the loop below indexes ten entries and would read past the end of a shorter
	// list.
	ASSERT_EQ(catalog->characters->charConfig.size(), 10u);
	// An entry's id equals its position. CharactersOutOfIdOrder below swaps entries 1 and 2 and
	// expects the checker to refuse that.
	for(size_t i = 0; i < 10; ++i)
		EXPECT_EQ(catalog->characters->charConfig[i].id, static_cast<int32_t>(i));
	EXPECT_EQ(catalog->bosses->listBossInfo.size(), 12u);
	EXPECT_EQ(catalog->zombieSheets.size(), 9u);
	EXPECT_EQ(catalog->itemResources->listItemResource.size(), 11u);
	// The next line follows this pointer, so a null has to end the test here.
	ASSERT_NE(catalog->ZombieSheet(game::ZombieType::TankZombie), nullptr);
	// Looking up by kind and then comparing the row's own kind catches a sheet that is listed
	// under the wrong zombie.
	EXPECT_EQ(catalog->ZombieSheet(game::ZombieType::TankZombie)->FirstRow()->type, game::ZombieType::TankZombie);
	EXPECT_EQ(catalog->bosses->ById(2)->zombieStatsBaseData->FirstRow()->type, game::ZombieType::Boss);
	// Character 0 has 4 skins (see SkinPricesShort below), so 9 lies past its names; the lookup is
	// still expected to give a name.
	EXPECT_EQ(catalog->characters->ById(0)->skinStatsBaseData.SkinName(9), "Rookie");
	EXPECT_EQ(catalog->itemResources->GetIndexItemByType(game::ItemResourceType::Diamond), 1);
	// Entry 0 has a fixed reward in both booster lists. For the premium list
	// BoosterFirstSymbolExcluded below shows the checker insisting on it.
	EXPECT_EQ(catalog->boosterRewards->normalRewardConfig.front().itemResourceType, game::ItemResourceType::Coin);
	EXPECT_EQ(catalog->boosterRewards->premiumRewardConfig.front().itemResourceType, game::ItemResourceType::Diamond);
}

// A copy of the shipped data with one thing broken.
struct BrokenCase {
	// Becomes part of the test's name, so it must be unique in the suite and consist of letters,
	// digits and underscores.
	const char *name;
	// Path from the root of the copied data.
	const char *file;
	// Cases pass nullptr for the edit they do not use. With both set, the text edit would work on
	// the re-dumped JSON, not on the text as shipped.
	std::function<void(Json &)> editJson;       // applied to a JSON file
	std::function<void(std::string &)> editText; // or to the raw text
	// Matched anywhere within a single error, so a case may leave out the path in front.
	const char *expected;
};

// gtest builds a new fixture object for each test, so every case starts from its own copy and one
// defect cannot leak into the next case.
class GameCatalogBroken : public ::testing::TestWithParam<BrokenCase> {
protected:
	void SetUp() override
	{
		namespace fs = std::filesystem;
		// Both folders are needed, as the JSON files name their sheets by paths from the root,
		// such as sheets/characters/Nope.csv. The recursive option brings along the subfolders of
		// sheets.
		for(const char *folder : {"data", "sheets"})
			fs::copy(fs::path(SQUADFALL_TEST_ASSETS) / folder, fs::path(copy.Path()) / folder, fs::copy_options::recursive);
	}

	test::TempFolder copy;
};

// One matching error is enough, since a single defect may set off further reports whose number and
// order are left open.
TEST_P(GameCatalogBroken, NamesTheFileAndTheKeyOrLine)
{
	const BrokenCase &c = GetParam();
	std::string text = copy.Read(c.file);
	if(c.editJson)
	{
		// An edit made here can only produce well-formed JSON, so a syntax error has to come from
		// editText, as in BrokenJson.
		Json json = Json::parse(text);
		c.editJson(json);
		text = json.dump(1, '\t');
	}
	if(c.editText)
		c.editText(text);
	// The checker reads from disk, so the edited text must be written before it runs.
	copy.Write(c.file, text);

	const std::vector<std::string> errors = game::CheckAllData(copy.Path());
	ASSERT_FALSE(errors.empty());
	bool found = false;
	for(const std::string &error : errors)
		found |= error.find(c.expected) != std::string::npos;
	EXPECT_TRUE(found) << "expected \"" << c.expected << "\", first of " << errors.size() << ": " << errors.front();
}

// Changes the first occurrence only. If the pattern is not found, ASSERT_NE marks the test as
// failed and leaves this helper, not the test, which then goes on with unchanged text. A case
// whose pattern has dropped out of the sheet is thus reported with that pattern.
void Replace(std::string &text, const std::string &from, const std::string &to)
{
	const size_t at = text.find(from);
	ASSERT_NE(at, std::string::npos) << from;
	text.replace(at, from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameCatalogBroken, ::testing::Values(
	BrokenCase{"UnknownCharacterKind", "data/characters.json", [](Json &j) { j["charConfig"][3]["type"] = "Laser"; }, nullptr,
		"data/characters.json: charConfig[3].type: \"Laser\" is not a character kind"},
	BrokenCase{"CharactersOutOfIdOrder", "data/characters.json",
		[](Json &j) { std::swap(j["charConfig"][1], j["charConfig"][2]); }, nullptr,
		"data/characters.json: charConfig[1].id: expected 1"},
	BrokenCase{"MissingCharacter", "data/characters.json", [](Json &j) { j["charConfig"].erase(size_t{9}); }, nullptr,
		"unknown character id 9 in the roster order"},
	BrokenCase{"UnknownAdSkin", "data/characters.json", [](Json &j) { j["charConfig"][2]["listIdSkinAds"] = {7}; }, nullptr,
		"charConfig[2].listIdSkinAds[0]: unknown skin id 7"},
	BrokenCase{"FirstCharacterWithoutTutorialSkins", "data/characters.json",
		[](Json &j) {
			// A count of 2 leaves skins 0 and 1. The names are cut to two as well, so that the
			// rule of one name per skin, tested by SkinNamesShort, still holds.
			j["charConfig"][0]["skinCount"] = 2;
			j["charConfig"][0]["skinStatsBaseData"] = {"A", "B"};
		}, nullptr, "charConfig[0].skinCount: character 0 needs its skins 2 and 3"},
	BrokenCase{"SkinNamesShort", "data/characters.json", [](Json &j) { j["charConfig"][5]["skinStatsBaseData"] = {"A"}; },
		nullptr, "charConfig[5].skinStatsBaseData: 1 names for 3 skins"},
	BrokenCase{"UnlockLevelPastTheLastLevel", "data/characters.json",
		[](Json &j) { j["charConfig"][1]["conditionCharacterUnlock"]["worldCompleteID"] = 12; }, nullptr,
		"charConfig[1].conditionCharacterUnlock.worldCompleteID: must be a level between 1 and 8"},
	BrokenCase{"MissingField", "data/characters.json", [](Json &j) { j["charConfig"][4].erase("skinCount"); }, nullptr,
		"charConfig[4]: missing field \"skinCount\""},
	BrokenCase{"MissingSheetFile", "data/characters.json",
		[](Json &j) { j["charConfig"][6]["characterStatsBaseData"] = "sheets/characters/Nope.csv"; }, nullptr,
		"sheets/characters/Nope.csv: the file is missing"},
	BrokenCase{"SheetBadCell", "sheets/characters/Pistol.csv", nullptr,
		[](std::string &t) { Replace(t, "\n2,108,10,", "\n2,108,x,"); }, "sheets/characters/Pistol.csv:3: column 2 (damage)"},
	BrokenCase{"SheetTrailingLineFeed", "sheets/zombies/Normal.csv", nullptr, [](std::string &t) { t += "\n"; },
		"sheets/zombies/Normal.csv:3: an empty line"},
	BrokenCase{"SheetWithoutRows", "sheets/characters/Witch.csv", nullptr,
		[](std::string &t) { t = t.substr(0, t.find('\n')); }, "sheets/characters/Witch.csv: the sheet has no rows"},
	BrokenCase{"SheetZeroHealth", "sheets/characters/Gatling.csv", nullptr,
		[](std::string &t) { Replace(t, "\n1,160,", "\n1,0,"); }, "sheets/characters/Gatling.csv: line 2: maxHealth must be above 0"},
	BrokenCase{"SheetZeroCoefficient", "sheets/characters/Archer.csv", nullptr,
		[](std::string &t) { Replace(t, ",1.15,1.07,1.09,6\n2,", ",0,1.07,1.09,6\n2,"); },
		"sheets/characters/Archer.csv: line 2: the upgrade coefficients must be above 0"},
	BrokenCase{"ZombieFactorCoinZero", "sheets/zombies/TankZombie.csv", nullptr,
		[](std::string &t) { Replace(t, ",40,5,0,0,0", ",40,0,0,0,0"); }, "TankZombie.csv: line 2: factorCoin must be above 0"},
	BrokenCase{"MissingZombieKind", "data/zombies.json", [](Json &j) { j["zombieSheets"].erase(size_t{3}); }, nullptr,
		"data/zombies.json: zombieSheets: no sheet for the zombie kind TankZombie"},
	BrokenCase{"MissingBossKind", "data/bosses.json", [](Json &j) { j["listBossInfo"][6]["type"] = "Boss_1"; }, nullptr,
		"data/bosses.json: listBossInfo: no boss of kind Boss_7"},
	BrokenCase{"DuplicateBossId", "data/bosses.json", [](Json &j) { j["listBossInfo"][4]["id"] = 3; }, nullptr,
		"listBossInfo[4].id: boss id 3 is used twice"},
	BrokenCase{"BrokenJson", "data/bosses.json", nullptr, [](std::string &t) { t.insert(0, "}"); }, "data/bosses.json:1:"},
	BrokenCase{"UnknownRewardKind", "data/item_resources.json",
		[](Json &j) { j["listItemResource"][6]["type"] = "Laser"; }, nullptr,
		"listItemResource[6].type: \"Laser\" is not a reward kind"},
	BrokenCase{"MissingRewardKind", "data/item_resources.json", [](Json &j) { j["listItemResource"].erase(size_t{6}); }, nullptr,
		"no entry for the reward kind Shield"},
	BrokenCase{"BoosterOutOfIdOrder", "data/booster_rewards.json",
		[](Json &j) { j["normalRewardConfig"][3]["id"] = 5; }, nullptr,
		"data/booster_rewards.json: normalRewardConfig[3].id: must be 3, the entry's position"},
	BrokenCase{"BoosterNegativeAmount", "data/booster_rewards.json",
		[](Json &j) { j["premiumRewardConfig"][2]["valueReward"] = {-1}; }, nullptr,
		"premiumRewardConfig[2].valueReward: amounts must be at least 0"},
	BrokenCase{"BoosterFirstSymbolExcluded", "data/booster_rewards.json",
		[](Json &j) { j["premiumRewardConfig"][0]["canAddToSlotMachine"] = false; }, nullptr,
		"premiumRewardConfig[0]: entry 0 must be Diamond and eligible"},
	BrokenCase{"BoosterListEmpty", "data/booster_rewards.json", [](Json &j) { j["normalRewardConfig"] = Json::array(); },
		nullptr, "data/booster_rewards.json: normalRewardConfig: the list needs at least entry 0"},
	BrokenCase{"RemoteDefaultLacksAField", "data/remote_defaults.json",
		[](Json &j) { j["SpinConfig"].erase("TimeResetSpin"); }, nullptr,
		"data/remote_defaults.json: SpinConfig: missing field \"TimeResetSpin\""},
	BrokenCase{"RemoteDefaultBreaksARule", "data/remote_defaults.json",
		[](Json &j) { j["PowerIngame"]["powerValue"] = 0; }, nullptr,
		"data/remote_defaults.json: PowerIngame: powerValue must be above 0"},
	BrokenCase{"MissingAdSettings", "data/remote_defaults.json", [](Json &j) { j.erase("api_infor"); }, nullptr,
		"the record \"api_infor\" is missing"},
	BrokenCase{"SkinPricesShort", "data/remote_defaults.json",
		[](Json &j) { j["BuyCharacterConfig"]["ListPriceCoinSkinChar1"] = {0, 10}; }, nullptr,
		"BuyCharacterConfig.ListPriceCoinSkinChar1: 2 prices for the 4 skins of character 0"},
	BrokenCase{"SpinRewardUnknown", "data/remote_defaults.json",
		[](Json &j) { j["SpinConfig"]["ListTypeSpin"][2] = 99; }, nullptr,
		"SpinConfig: ListTypeSpin[2]: 99 is not a reward kind"}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
