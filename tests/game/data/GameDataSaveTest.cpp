/*
 * Checks how a GameDataSave record becomes JSON through ToJson and is read back through FromText.
 * Empty text gives a default record, while truncated text or JSON that is not an object gives
 * none. Within an object a bad or missing field costs that field alone: it keeps its default, and
 * a wrong type or range is logged.
 */
#include "game/data/GameDataSave.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::GameDataSave;

TEST(GameDataSave, AFreshRecordIsWrittenFieldByFieldInDeclarationOrder)
{
	const engine::Json json = GameDataSave{}.ToJson();
	std::vector<std::string> keys;
	for(const auto &item : json.items())
		keys.push_back(item.key());
	// Adding a field changes this count, and inserting one early shifts the positions below.
	// ASSERT, because those lines index into the list.
	ASSERT_EQ(keys.size(), 53u);
	EXPECT_EQ(keys.front(), "MuteAll");
	EXPECT_EQ(keys[24], "Coin");
	EXPECT_EQ(keys[35], "listCharacterData");
	EXPECT_EQ(keys.back(), "ListBossDefeatInLevel");

	EXPECT_EQ(json["Coin"], 150);
	EXPECT_EQ(json["LevelUnlocked"], -1);
	EXPECT_EQ(json["IdSelectSkinTut"], -1);
	EXPECT_EQ(json["timeSpinFree"], "01-01-2021 01:01:01");
	EXPECT_EQ(json["MasterVolume"], 1.0);
	// Comparing text also pins the key order inside the element.
	EXPECT_EQ(json["listCharacterData"].dump(), R"([{"id":0,"level":1,"selectedSkin":0,"UnlockedSkin":[0]}])");
	EXPECT_EQ(json["ListCharacterAvailableID"].dump(), "[0]");
}

TEST(GameDataSave, ARecordRoundTripsThroughItsText)
{
	GameDataSave record;
	// Too large for 32 bits, so a narrower type anywhere on the way would lose it.
	record.Coin = 9'000'000'000;
	// 0.1 has no exact binary form; the exact comparison at the end shows that the text keeps
	// enough digits.
	record.StartAngleSpin = 0.1f;
	record.FirstDate = "02-03-2026 04:05:06";
	record.listCharacterData.push_back(game::CharacterData{7, 4, 2, {0, 2}});
	record.ListItemIngameData.push_back(game::ItemIngameDataBase{1, -1});
	record.ListItemIngameSlotEquiped.push_back(game::ItemIngameSlotEquipData{2, 9});
	record.ListBossDefeatInLevel.push_back(game::BossDefeatLevelData{3, 2});

	const std::optional<GameDataSave> back = GameDataSave::FromText(record.ToJson().dump());
	ASSERT_TRUE(back);
	EXPECT_EQ(back->ToJson(), record.ToJson());
	EXPECT_EQ(back->StartAngleSpin, 0.1f);
}

struct LoadCase {
	const char *name;
	const char *text;
	bool adopted;
	// Runs only when a record came back; may be null.
	std::function<void(const GameDataSave &)> check;
	// Null means that the log is not checked.
	const char *logged = nullptr;
};

class GameDataSaveLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(GameDataSaveLoad, ReadsWhatItCanAndKeepsDefaultsForTheRest)
{
	const LoadCase &c = GetParam();
	// Must exist before FromText runs to catch its lines.
	engine::LogCapture log;
	const std::optional<GameDataSave> record = GameDataSave::FromText(c.text);
	ASSERT_EQ(record.has_value(), c.adopted);
	if(record && c.check)
		c.check(*record);
	if(c.logged)
	{
		EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
	}
}

// 5000000000 exceeds the 32-bit maximum of 2147483647, so BestScore stays 0. In the bad-element
// case the first entry is fine, yet id 0 is expected and not 3, because the list is taken whole or
// not at all.
INSTANTIATE_TEST_SUITE_P(Cases, GameDataSaveLoad, ::testing::Values(
	LoadCase{"Empty", "", true, [](const GameDataSave &r) { EXPECT_EQ(r.ToJson(), GameDataSave{}.ToJson()); }},
	LoadCase{"MissingKeysKeepDefaults", R"({"Coin": 500})", true, [](const GameDataSave &r) {
		EXPECT_EQ(r.Coin, 500);
		EXPECT_EQ(r.LevelUnlocked, -1);
		EXPECT_EQ(r.listCharacterData.size(), 1u);
	}},
	LoadCase{"UnknownKeysAreIgnored", R"({"Coin": 7, "Gems": 3})", true, [](const GameDataSave &r) { EXPECT_EQ(r.Coin, 7); }},
	LoadCase{"WrongTypeKeepsTheDefault", R"({"Coin": "lots", "Diamond": 9})", true, [](const GameDataSave &r) {
		EXPECT_EQ(r.Coin, 150);
		// A field after the bad one is still read.
		EXPECT_EQ(r.Diamond, 9);
	}, "GameDataSave: Coin: expected an integer"},
	LoadCase{"OutOfRangeKeepsTheDefault", R"({"BestScore": 5000000000})", true,
		[](const GameDataSave &r) { EXPECT_EQ(r.BestScore, 0); }, "BestScore"},
	LoadCase{"ABadElementKeepsTheWholeListsDefault", R"({"listCharacterData": [{"id": 3}, {"id": "x"}]})", true,
		[](const GameDataSave &r) { EXPECT_EQ(r.listCharacterData[0].id, 0); }, "listCharacterData[1].id"},
	LoadCase{"AnElementLackingKeysTakesElementDefaults", R"({"listCharacterData": [{"id": 3}]})", true,
		[](const GameDataSave &r) {
			ASSERT_EQ(r.listCharacterData.size(), 1u);
			EXPECT_EQ(r.listCharacterData[0].id, 3);
			EXPECT_EQ(r.listCharacterData[0].level, 1);
			EXPECT_EQ(r.listCharacterData[0].UnlockedSkin, std::vector<int32_t>{0});
		}},
	LoadCase{"TruncatedTextIsRefused", R"({"Coin": 5)", false, nullptr},
	LoadCase{"NotAnObjectIsRefused", "[1, 2]", false, nullptr}),
	[](const auto &info) { return std::string(info.param.name); });

} // namespace
