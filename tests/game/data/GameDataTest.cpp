/*
 * Drives the progress store GameData on a test engine whose files, clock, log and analytics the
 * tests control. The fixture launches a store for each test, and Relaunch restarts the run so that
 * a new store has to find its state through the save files. Saved reads the main file without
 * going through the store, which lets a test compare file and record right after a change. The
 * recovery tests build on the write order: a second save turns the first one into the last good
 * copy. Other tests cover the rules for characters, skins, items, levels, currencies and sound.
 */
#include "game/data/GameData.h"

#include "game/data/CharConfig.h"
#include "game/data/GameCatalog.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDataSaveRepair.h"
#include "game/framework/SoundSettingsTarget.h"
#include "game/framework/SaveGameManager.h"
#include "game/store/TrackingManager.h"

#include "engine/platform/SaveRegistryFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/DataTestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using game::GameData;
using game::ItemIngameType;
using game::SaveGameManager;

constexpr std::string_view kMainFile = SaveGameManager::kMandatoryFile;

class ProgressStore : public ::testing::Test {
protected:
	void SetUp() override { Launch(); }

	// Adds a new store to the current scene and points the fixture's pointer at it. SetUp calls
	// this before a test has put any file in place, so the first launch is a first run.
	GameData &Launch()
	{
		store = &run.Engine().GetScene().CreateObject("Data").AddComponent<GameData>(test::DataTestEngine::ShippedCatalog());
		return *store;
	}
	// Restarts the run before creating the store, so the new store loads what lies in the files at
	// that moment. Go on with the returned reference or with the fixture's pointer, which has
	// already moved to the new store.
	GameData &Relaunch()
	{
		run.Relaunch();
		return Launch();
	}
	// The progress record as the main save file holds it now.
	engine::Json Saved()
	{
		const engine::SaveLoadResult loaded = engine::SaveRegistryFile::Load(run.Files(), kMainFile, run.Platform().InstallId());
		// An unreadable file or a missing record gives a null JSON value, so a comparison with the
		// store's record fails cleanly instead of dereferencing nothing.
		if(!loaded.records || !loaded.records->contains("GameDataSave"))
			return {};
		return (*loaded.records)["GameDataSave"];
	}

	// Kept across a relaunch: a file put here beforehand is what the next store finds.
	test::DataTestEngine run;
	// Set by Launch and not owned; the component belongs to its scene.
	GameData *store = nullptr;
};

TEST_F(ProgressStore, AFirstRunStartsTheDefaultPlayerAndSavesTheFirstOpenAtOnce)
{
	EXPECT_EQ(store->Coin(), 150);
	EXPECT_EQ(store->Diamond(), 0);
	ASSERT_EQ(store->ListCharacterData().size(), 1u);
	EXPECT_EQ(store->ListCharacterData()[0].level, 1);
	EXPECT_EQ(store->GetSkinByIdCharacter(0), 0);
	EXPECT_EQ(store->LevelUnlocked(), -1);
	EXPECT_TRUE(store->FirstOpen());
	// The fixed date form of the injected clock, whatever the machine's locale.
	EXPECT_EQ(store->FirstDate(), "01-06-2026 12:00:00");
	// On a first run both dates come from the same moment.
	EXPECT_EQ(store->SubDate(), store->FirstDate());
	ASSERT_TRUE(run.Platform().Clock().ParseDateTime(store->FirstDate()));
	// No setter has been called yet, so the launch itself must have written the file.
	EXPECT_EQ(Saved(), store->Data.ToJson());
	EXPECT_TRUE(run.Log().Contains("All Data Loaded!!!"));

	// With the clock moved on, a second launch that took the date anew would show a different
	// FirstDate.
	run.Clock().AdvanceDays(3);
	GameData &again = Relaunch();
	EXPECT_EQ(again.FirstDate(), "01-06-2026 12:00:00");
}

TEST_F(ProgressStore, ADamagedSaveNeverResetsThePlayer)
{
	// Two writes are needed. The first puts 500 into the main file, the second replaces it with
	// 777 and leaves 500 as the last good copy. After a single write that copy would still hold
	// the state from before it.
	store->SetCoin(500);
	store->SetCoin(777);   // main file: 777, last good copy: 500
	const std::string firstDate = store->FirstDate();
	// Cut off in the middle of a key, so it cannot be parsed.
	run.Files().Put(kMainFile, "{\"format\":1,\"rec");
	run.Clock().AdvanceDays(1);

	GameData &again = Relaunch();
	EXPECT_TRUE(SaveGameManager::I().LoadedFromBackup());
	// Only the last write is lost: 500 comes back, neither 777 nor the starting 150.
	EXPECT_EQ(again.Coin(), 500);
	EXPECT_EQ(again.FirstDate(), firstDate);
	// The end of the set-aside name is not fixed here, so the files are searched by prefix, and
	// the bytes must be exactly the damaged ones.
	bool keptAside = false;
	for(const auto &[name, bytes] : run.Files().Files())
		keptAside |= name.starts_with(std::string(kMainFile) + ".corrupt-") && bytes == "{\"format\":1,\"rec";
	EXPECT_TRUE(keptAside);
}

// Files that read but hold no progress the game can play on. Each is kept aside like a
// damaged one; the last good copy is used when there is one, and what can be read of
// the refused copy otherwise.
struct HostileSave {
	const char *name;
	std::string main;
	// False removes the last good copy before the relaunch.
	bool goodBackup;
	int64_t coinKept;   // 500 from the backup, 150 for a fresh start, else what the copy held
	// A piece of the log line that gives the reason for the refusal or says how the game goes on.
	const char *logged;
};

class HostileSaves : public ProgressStore, public ::testing::WithParamInterface<HostileSave> {};

// Wraps the records in the envelope of a format 1 file by joining text, without checking it.
// NestedDeep relies on that to pass in brackets that are never closed.
std::string Registry(const std::string &records) { return R"({"format":1,"records":)" + records + "}"; }

TEST_P(HostileSaves, KeepTheProgressAndTheFileAside)
{
	const HostileSave &c = GetParam();
	store->SetCoin(500);
	store->SetCoin(777);   // main file: 777, last good copy: 500
	// Must come after the SetCoin calls, since each of them writes this file.
	run.Files().Put(kMainFile, c.main);
	if(!c.goodBackup)
		run.Files().Remove(engine::FileStore::BackupName(kMainFile));

	GameData &again = Relaunch();
	EXPECT_EQ(again.Coin(), c.coinKept);
	// The main file is refused in every case, so the backup is used exactly when there is one.
	EXPECT_EQ(SaveGameManager::I().LoadedFromBackup(), c.goodBackup);
	EXPECT_TRUE(again.FirstOpen());
	EXPECT_TRUE(run.Log().Contains(c.logged)) << c.logged;
	bool keptAside = false;
	for(const auto &[name, bytes] : run.Files().Files())
		keptAside |= name.starts_with(std::string(kMainFile) + ".corrupt-") && bytes == c.main;
	EXPECT_TRUE(keptAside);
	// Whatever the game plays on now is what the next launch finds.
	again.SetCoin(again.Coin() + 1);
	// One more coin and one more launch show that saving works again after the recovery: 500
	// becomes 501 in the file and is read back.
	EXPECT_EQ(Relaunch().Coin(), c.coinKept + 1);
}

// The same kind of damage ends differently with and without a backup. WrongFieldType has one, so
// its whole file gives way to the 500 there. WrongTypeWithoutBackup has none, so the readable Coin
// of 900 is kept and the bad Diamond is dropped. UnknownFieldsOnly differs from a real record in
// the case of one letter, coin for Coin. NestedDeep opens 80000 brackets against a limit of 128
// levels.
INSTANTIATE_TEST_SUITE_P(ProgressStore, HostileSaves,
	::testing::Values(HostileSave{"RecordMissing", Registry("{}"), true, 500, "holds no GameDataSave record"},
		HostileSave{"RecordMisnamed", Registry(R"({"GameDataSav":{"Coin":9}})"), true, 500, "holds no GameDataSave record"},
		HostileSave{"RecordNull", Registry(R"({"GameDataSave":null})"), true, 500, "the progress record is null"},
		HostileSave{"RecordText", Registry(R"({"GameDataSave":"coins"})"), true, 500, "the progress record is string"},
		HostileSave{"RecordEmpty", Registry(R"({"GameDataSave":{}})"), true, 500, "the progress record is empty"},
		HostileSave{"UnknownFieldsOnly", Registry(R"({"GameDataSave":{"coin":9}})"), true, 500, "none of the progress fields"},
		HostileSave{"WrongFieldType", Registry(R"({"GameDataSave":{"Coin":"lots","FirstOpen":true}})"), true, 500,
			"a value of the wrong type"},
		HostileSave{"NestedDeep", Registry(R"({"GameDataSave":)" + std::string(80000, '[')), true, 500, "nested deeper than 128 levels"},
		HostileSave{"NullWithoutBackup", Registry(R"({"GameDataSave":null})"), false, 150, "the game starts afresh"},
		HostileSave{"WrongTypeWithoutBackup",
			Registry(R"({"GameDataSave":{"Coin":900,"Diamond":"many","FirstOpen":true}})"), false, 900,
			"keeps what it can read of the copy set aside"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgressStore, ASaveOfANewerVersionIsKeptAndNeverWritten)
{
	// Format 2 is one above the format 1 used by the other saves here.
	const std::string newer = R"({"format":2,"records":{"GameDataSave":{"Coin":9000,"FirstOpen":true}}})";
	run.Files().Put(kMainFile, newer);
	GameData &again = Relaunch();
	// A setter normally writes the file at once, so the unchanged bytes below show that the write
	// is held back.
	again.SetCoin(10);
	EXPECT_EQ(*run.Files().Read(kMainFile), newer);
	EXPECT_TRUE(SaveGameManager::I().NewerSaveKept());
	EXPECT_TRUE(run.Log().Contains("written by a newer version of the game"));
}

TEST_F(ProgressStore, UnknownFieldsAndRecordsSurviveTheNextWrite)
{
	run.Files().Put(kMainFile, Registry(R"({"GameDataSave":{"Coin":321,"FirstOpen":true,"FutureField":[1,2]},)"
											R"("FutureRecord":{"a":1}})"));
	GameData &again = Relaunch();
	EXPECT_EQ(again.Coin(), 321);
	// This write is the point of the test: without it the file would still be the text put there,
	// and the unknown parts would be present anyway.
	again.SetCoin(400);
	const engine::SaveLoadResult loaded = engine::SaveRegistryFile::Load(run.Files(), kMainFile, run.Platform().InstallId());
	ASSERT_TRUE(loaded.records);
	EXPECT_EQ((*loaded.records)["FutureRecord"], (engine::Json{{"a", 1}}));
	EXPECT_EQ((*loaded.records)["GameDataSave"]["FutureField"], engine::Json::parse("[1,2]"));
	EXPECT_EQ((*loaded.records)["GameDataSave"]["Coin"], 400);
}

// Values out of what the data allows are brought back in range, with one log line, and
// the rest of the progress stays.
struct OutOfRange {
	const char *name;
	// JSON members pasted in behind LevelUnlocked; the comma before them and the closing braces
	// come from the test.
	const char *fields;
	// Receives the relaunched store and tells whether the value came back in range.
	std::function<bool(const GameData &)> repaired;
};

class OutOfRangeSaves : public ProgressStore, public ::testing::WithParamInterface<OutOfRange> {};

// Coin 4321 and level 3 are valid and serve as witnesses that a repair does not throw away the
// rest of the record.
TEST_P(OutOfRangeSaves, AreRepairedAndKeepTheProgress)
{
	const OutOfRange &c = GetParam();
	run.Files().Put(kMainFile,
		Registry(std::string(R"({"GameDataSave":{"Coin":4321,"FirstOpen":true,"LevelUnlocked":3,)") + c.fields + "}}"));
	GameData &again = Relaunch();
	EXPECT_TRUE(c.repaired(again));
	EXPECT_EQ(again.Coin(), 4321);
	EXPECT_EQ(again.LevelUnlocked(), 3);
	const auto &lines = run.Log().Lines();
	// Exactly one line per load, however many values were repaired: UnknownCharacters has two bad
	// owned entries and a bad available one.
	EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
				  [](const auto &line) { return line.text.starts_with("GameDataSave: repaired values"); }),
		1);
	// Holds after any of these repairs: at least one character is owned, and the first of them is
	// also available.
	ASSERT_FALSE(again.ListCharacterData().empty());
	EXPECT_TRUE(again.IsCharacterAvailable(again.ListCharacterData().front().id));
}

INSTANTIATE_TEST_SUITE_P(ProgressStore, OutOfRangeSaves,
	::testing::Values(OutOfRange{"NegativeLevel", R"("CurrentLevel":-7)", [](const GameData &d) { return d.CurrentLevel() == 0; }},
		OutOfRange{"LevelPastTheLast", R"("CurrentLevel":99999)",
			[](const GameData &d) { return d.CurrentLevel() == game::GameConfig::TotalLevel; }},
		OutOfRange{"NoCharacter", R"("listCharacterData":[])",
			[](const GameData &d) { return d.ListCharacterData().size() == 1 && d.ListCharacterData()[0].id == 0; }},
		OutOfRange{"UnknownCharacters", R"("listCharacterData":[{"id":77,"level":3},{"id":-1}],"ListCharacterAvailableID":[77])",
			[](const GameData &d) { return d.ListCharacterData().size() == 1 && d.IsCharacterUnlocked(0); }},
		OutOfRange{"HugeCharacterLevel", R"("listCharacterData":[{"id":0,"level":99999},{"id":1,"level":4}])",
			[](const GameData &d) {
				// Level 99999 is cut to the maximum, while the valid level 4 next to it stays. The
				// bound on the upgrade cost checks that the cost at the capped level remains a
				// usable number.
				return d.GetCharacterData(0)->level == game::GameDataSaveRepair::kMaxCharacterLevel
					&& d.GetCharacterData(1)->level == 4 && d.LowestCoinUpgradeCharacterCurrent() < 1000000000000;
			}}),
	[](const auto &info) { return std::string(info.param.name); });

struct CurrencyCase {
	const char *name;
	std::function<void(GameData &, int64_t)> set;
	std::function<int64_t(const GameData &)> get;
	// Size of the latest spend, not a running total.
	std::function<int64_t(const GameData &)> used;
	const char *event;
	const char *param;
};

class CurrencySetters : public ProgressStore, public ::testing::WithParamInterface<CurrencyCase> {};

// Traced through: 150 to 120 records 30, 120 to 110 records 10, and the gain from 110 to 1000
// leaves the 10 in place and sends no event.
TEST_P(CurrencySetters, ASpendRecordsAndReportsItsSizeAndAGainNothing)
{
	const CurrencyCase &c = GetParam();
	// The manager has to be in the scene and get a step before the first spend, as the test
	// expects the spend to be reported.
	run.Engine().GetScene().CreateObject("Tracking").AddComponent<game::TrackingManager>(game::TrackingConfig{});
	run.Step();
	// Gives both currencies the same starting point, since coins begin at 150 and diamonds at 0.
	// Clearing afterwards drops whatever was reported up to here.
	c.set(*store, 150);
	run.Analytics().Clear();
	c.set(*store, 120);
	EXPECT_EQ(c.used(*store), 30);
	ASSERT_EQ(run.Analytics().Count(c.event), 1);
	// ASSERT, because the next line dereferences the result.
	ASSERT_NE(run.Analytics().Param(c.event, c.param), nullptr);
	EXPECT_EQ(*run.Analytics().Param(c.event, c.param), engine::AnalyticsValue(int64_t{30}));

	c.set(*store, 110);
	EXPECT_EQ(c.used(*store), 10);   // overwritten, not accumulated
	c.set(*store, 1000);
	EXPECT_EQ(c.used(*store), 10);
	EXPECT_EQ(run.Analytics().Count(c.event), 2);
	EXPECT_EQ(c.get(*store), 1000);

	c.set(*store, -5);   // never clamped here: callers check before they spend
	EXPECT_EQ(c.get(*store), -5);
	EXPECT_EQ(Saved(), store->Data.ToJson());
}

TEST_P(CurrencySetters, ASpendIsNotReportedWhileAnalyticsAreSwitchedOff)
{
	const CurrencyCase &c = GetParam();
	game::TrackingConfig off;
	off.analytics = false;
	run.Engine().GetScene().CreateObject("Tracking").AddComponent<game::TrackingManager>(off);
	run.Step();
	c.set(*store, 150);
	run.Analytics().Clear();
	c.set(*store, 120);
	// The switch silences the event alone; the spend is still noted in the record.
	EXPECT_EQ(c.used(*store), 30);
	EXPECT_EQ(run.Analytics().Count(c.event), 0);
}

INSTANTIATE_TEST_SUITE_P(Currencies, CurrencySetters, ::testing::Values(
	CurrencyCase{"Coin", [](GameData &d, int64_t v) { d.SetCoin(v); }, [](const GameData &d) { return d.Coin(); },
		[](const GameData &d) { return d.TotalUsedCoin(); }, "coin_tracking", "used_coin"},
	CurrencyCase{"Diamond", [](GameData &d, int64_t v) { d.SetDiamond(v); }, [](const GameData &d) { return d.Diamond(); },
		[](const GameData &d) { return d.TotalUsedDiamond(); }, "diamond_tracking", "used_diamond"}),
	[](const auto &info) { return std::string(info.param.name); });

struct ChangeCase {
	const char *name;
	std::function<void(GameData &)> change;
};

class EveryChangeIsSaved : public ProgressStore, public ::testing::WithParamInterface<ChangeCase> {};

// Compares the file with the record straight after the change, with no engine step in between, so
// a save put off to a later frame would fail.
TEST_P(EveryChangeIsSaved, TheSaveFileHoldsTheChangeRightAfterIt)
{
	// Character 3 must be available before it can be unlocked, and several of the cases below act
	// on it as an owned character.
	store->SetCharacterAvailable(3);
	store->UnlockCharacter(3);
	// Taken after the preparation, so that only the case's own change counts.
	const engine::Json before = store->Data.ToJson();
	GetParam().change(*store);
	// Without this guard a change that does nothing would pass, since file and record would agree
	// anyway.
	ASSERT_NE(store->Data.ToJson(), before) << "the case must change the record";
	EXPECT_EQ(Saved(), store->Data.ToJson());
}

// Each value has to differ from the prepared record. The Level case, for instance, sets 6 where a
// newly unlocked character has level 1.
INSTANTIATE_TEST_SUITE_P(Changes, EveryChangeIsSaved, ::testing::Values(
	ChangeCase{"Property", [](GameData &d) { d.SetMusic(false); }},
	ChangeCase{"TextProperty", [](GameData &d) { d.SetTimeSpin("02-06-2026 10:00:00"); }},
	ChangeCase{"CurrentLevel", [](GameData &d) { d.SetCurrentLevel(4); }},
	ChangeCase{"LevelUnlocked", [](GameData &d) { d.SetLevelUnlocked(2); }},
	ChangeCase{"Available", [](GameData &d) { d.SetCharacterAvailable(5); }},
	ChangeCase{"Lock", [](GameData &d) { d.LockCharacter(3); }},
	ChangeCase{"Level", [](GameData &d) { d.SetCharacterData(game::CharacterData{3, 6, 0, {0}}); }},
	ChangeCase{"Skin", [](GameData &d) { d.UnlockSkinByIdCharacter(3, 2); }},
	ChangeCase{"SkinNotSelected", [](GameData &d) { d.UnlockSkinByIdCharacterNotSelected(3, 1); }},
	ChangeCase{"SelectSkin", [](GameData &d) { d.SetSkinByIdCharacter(3, 1); }},
	ChangeCase{"Item", [](GameData &d) { d.SetAmountItemIngame(ItemIngameType::Heal, 2); }},
	ChangeCase{"Equip", [](GameData &d) { d.SetItemIngameEquip(ItemIngameType::Shield, 1); }},
	ChangeCase{"Boss", [](GameData &d) { d.SetBossDefeatInLevel(4); }},
	ChangeCase{"AllCharacters", [](GameData &d) { d.UnlockAllCharacter(); }},
	ChangeCase{"AllSkins", [](GameData &d) { d.UnlockFullSkin(); }}),
	[](const auto &info) { return std::string(info.param.name); });

TEST_F(ProgressStore, CharactersAreOwnedOnlyOnceMadeAvailable)
{
	// Has no effect, because character 4 has not been made available.
	store->UnlockCharacter(4);
	EXPECT_FALSE(store->IsCharacterUnlocked(4));
	store->SetCharacterAvailable(4);
	EXPECT_EQ(store->GetCharacterData(4), nullptr);   // available, not owned
	store->UnlockCharacter(4);
	ASSERT_NE(store->GetCharacterData(4), nullptr);
	EXPECT_EQ(store->GetCharacterData(4)->level, 1);
	// Unlocking twice adds no second entry: the count of 2 is character 0 from the start plus
	// character 4.
	store->UnlockCharacter(4);
	EXPECT_EQ(store->NumberCharaterUnlock(), 2);

	store->SetCharacterData(game::CharacterData{4, 5, 2, {0, 1, 2}});   // only the level is taken
	EXPECT_EQ(store->GetCharacterData(4)->level, 5);
	// The call above passed skin 2, yet the selection stays at 0.
	EXPECT_EQ(store->GetSkinByIdCharacter(4), 0);
	// Gives up ownership but leaves availability, the reverse of the order in which they were
	// gained.
	store->LockCharacter(4);
	EXPECT_FALSE(store->IsCharacterUnlocked(4));
	EXPECT_TRUE(store->IsCharacterAvailable(4));
}

TEST_F(ProgressStore, UnlockingEverythingOwnsEveryCharacterAndSkin)
{
	std::vector<int32_t> spawned;
	store->spawnCharacterInLevel = [&spawned](int32_t id) { spawned.push_back(id); };
	store->UnlockAllCharacter();
	EXPECT_EQ(store->NumberCharaterUnlock(), store->NumberCharater());
	// Ten calls for a roster of ten, although character 0 was owned before.
	EXPECT_EQ(spawned.size(), 10u);

	store->UnlockFullSkin();
	EXPECT_TRUE(store->CheckSkinUnlockByCharId(0, 3));
	EXPECT_EQ(store->GetSkinByIdCharacter(0), 3);   // each selected in turn: the last stays
	EXPECT_EQ(store->GetSkinByIdCharacter(2), 2);
}

TEST_F(ProgressStore, SkinsAreGrantedSelectedAndLookedUp)
{
	// Grants the skin and leaves the selection at 0, whereas UnlockSkinByIdCharacter below grants
	// and selects at once.
	store->UnlockSkinByIdCharacterNotSelected(0, 2);
	EXPECT_TRUE(store->CheckSkinUnlockByCharId(0, 2));
	EXPECT_EQ(store->GetSkinByIdCharacter(0), 0);
	store->UnlockSkinByIdCharacter(0, 3);
	EXPECT_EQ(store->GetSkinByIdCharacter(0), 3);
	EXPECT_FALSE(store->CheckSkinUnlockByCharId(6, 0));   // not owned

	// Whether a skin can be had for an ad is decided per skin: for Pistol it holds for 1 and not
	// for 2.
	EXPECT_TRUE(store->CheckIdSkinBuyWithAds(game::CharacterNameType::Pistol, 1));
	EXPECT_FALSE(store->CheckIdSkinBuyWithAds(game::CharacterNameType::Pistol, 2));
}

TEST_F(ProgressStore, ItemStocksAreNeverCreatedNegativeButMayGoBelowZero)
{
	// The amount is a change to the stock, not its new value. With no stock yet, -3 reads as 0;
	// after that 2 is added and 3 taken away, which gives -1.
	store->SetAmountItemIngame(ItemIngameType::Heal, -3);
	EXPECT_EQ(store->AmountItemIngame(ItemIngameType::Heal), 0);
	store->SetAmountItemIngame(ItemIngameType::Heal, 2);
	store->SetAmountItemIngame(ItemIngameType::Heal, -3);
	EXPECT_EQ(store->AmountItemIngame(ItemIngameType::Heal), -1);
	store->SetAmountItemIngame(ItemIngameType::None, 5);
	// The kind None adds no entry, so Heal is the only one.
	EXPECT_EQ(store->Data.ListItemIngameData.size(), 1u);
}

TEST_F(ProgressStore, AnItemKindSitsInOneSlotAndRemovingItEmptiesTheSlot)
{
	store->SetItemIngameEquip(ItemIngameType::Shield, 0);
	store->SetItemIngameEquip(ItemIngameType::BlackHole, 1);
	store->SetItemIngameEquip(ItemIngameType::Shield, 2);   // already in slot 0: nothing
	EXPECT_EQ(store->ListItemIngameSlotEquiped().size(), 2u);
	EXPECT_EQ(store->GetTypeItemInSlot(0), ItemIngameType::Shield);

	// Removing keeps the slot's entry and sets its kind to None, which is why the list still has
	// two entries.
	store->RemoveItemIngameEquiped(ItemIngameType::Shield);
	EXPECT_EQ(store->ListItemIngameSlotEquiped().size(), 2u);
	EXPECT_EQ(store->GetTypeItemInSlot(0), ItemIngameType::None);
	// A slot that was never filled reads the same as an emptied one.
	EXPECT_EQ(store->GetTypeItemInSlot(5), ItemIngameType::None);
	store->SetItemIngameEquip(ItemIngameType::FreezeArea, 1);   // replaces what slot 1 held
	EXPECT_EQ(store->GetTypeItemInSlot(1), ItemIngameType::FreezeArea);
	EXPECT_FALSE(store->IsItemIngameEquiped(ItemIngameType::BlackHole));
}

TEST_F(ProgressStore, ASlotFilledBeforeTheSlotsBelowItShowsWhatItHolds)
{
	// Fills slot 2 first, so the list has one entry, at position 0, that belongs to slot 2. The
	// lookup must go by the slot number stored in the entry; going by position would show the item
	// in slot 0.
	store->SetItemIngameEquip(ItemIngameType::RocketRain, 2);
	ASSERT_EQ(store->ListItemIngameSlotEquiped().size(), 1u);
	EXPECT_EQ(store->GetTypeItemInSlot(2), ItemIngameType::RocketRain);
	EXPECT_EQ(store->GetTypeItemInSlot(0), ItemIngameType::None);
	// Now slot 1 is stored behind slot 2, so list order and slot order differ.
	store->SetItemIngameEquip(ItemIngameType::Heal, 1);
	EXPECT_EQ(store->GetTypeItemInSlot(1), ItemIngameType::Heal);
	EXPECT_EQ(store->GetTypeItemInSlot(2), ItemIngameType::RocketRain);
}

TEST_F(ProgressStore, BossDefeatsAreCounted)
{
	EXPECT_FALSE(store->IsBossInLevelDefeated(2));
	store->SetBossDefeatInLevel(2);
	ASSERT_EQ(store->Data.ListBossDefeatInLevel.size(), 1u);
	EXPECT_EQ(store->Data.ListBossDefeatInLevel[0].defeatTimes, 1);
	// A repeated defeat raises the count in the level's entry and adds no new one.
	store->SetBossDefeatInLevel(2);
	EXPECT_EQ(store->Data.ListBossDefeatInLevel[0].defeatTimes, 2);
	EXPECT_TRUE(store->IsBossInLevelDefeated(2));
}

// The two setters treat a value past the end differently: SetLevelUnlocked cuts it down to
// TotalLevel, while SetCurrentLevel ignores it and keeps the 3 set before.
TEST_F(ProgressStore, LevelSettersStayWithinTheLevelCount)
{
	store->SetLevelUnlocked(game::GameConfig::TotalLevel + 5);
	EXPECT_EQ(store->LevelUnlocked(), game::GameConfig::TotalLevel);
	store->SetCurrentLevel(3);
	store->SetCurrentLevel(game::GameConfig::TotalLevel + 1);
	EXPECT_EQ(store->CurrentLevel(), 3);
}

TEST_F(ProgressStore, EconomyFiguresFollowTheOwnedCharactersSheets)
{
	// Pistol's next upgrade costs 100 at level 1, the Gatling's 200.
	store->SetCharacterAvailable(5);
	store->UnlockCharacter(5);
	EXPECT_EQ(store->HighestCoinUpgradeCharacterCurrent(), 200);
	EXPECT_EQ(store->LowestCoinUpgradeCharacterCurrent(), 100);
	// The sum over the owned characters: 100 for Pistol and 200 for the Gatling.
	EXPECT_EQ(store->TotalCoinUpgradeCharacterCurrent(), 300);
	EXPECT_EQ(store->AverageCoinUpgradeCharacter(), 100);   // 300 / (2 + 1)

	// The Archer (22 damage) at level 3 grows with its health coefficient 1.07: 25, not 26.
	store->LockCharacter(5);
	store->SetCharacterAvailable(3);
	store->UnlockCharacter(3);
	store->SetCharacterData(game::CharacterData{3, 3, 0, {0}});
	// The Archer's level 3 is two steps of growth: 22 × 1.07 × 1.07 is about 25.19, which counts
	// as 25. A factor of 1.09 would give about 26.14 and so 26. The 10 comes from character 0; the
	// Gatling was locked again and no longer counts.
	EXPECT_EQ(store->TotalDameOfAllCharacter(), 10 + 25);
}

// Keeps the last value passed for each setting, so the test can see what the store sends out.
class RecordingSound : public game::SoundSettingsTarget {
public:
	void SetMusic(bool on) override { music = on; }
	void SetSoundFX(bool on) override { effects = on; }
	void SetMasterWithVolume(float volume) override { master = volume; }
	void SetMusicVolume(float volume) override { musicVolume = volume; }
	void SetSoundFXVolume(float volume) override { effectsVolume = volume; }

	// Empty optionals and -1 mark a setting that was not sent, which sets it apart from one sent
	// as false or 0.
	std::optional<bool> music, effects;
	float master = -1.f, musicVolume = -1.f, effectsVolume = -1.f;
};

TEST_F(ProgressStore, TheStoredSoundSettingsReachTheSoundServiceOnTheNextStart)
{
	store->SetMusic(false);
	store->SetMusicVolume(0.25f);
	GameData &again = Relaunch();
	RecordingSound sound;
	// Has to be in place before the step below, because that is when the store passes its settings
	// on.
	game::SoundSettingsTarget::SetActive(&sound);
	run.Step();   // the store's start step
	EXPECT_EQ(sound.music, false);
	// Effects and master volume were not changed, so their defaults must arrive as well, not just
	// the edited settings.
	EXPECT_EQ(sound.effects, true);
	EXPECT_EQ(sound.musicVolume, 0.25f);
	EXPECT_EQ(sound.master, 1.f);
	(void)again;
	// The target is a local object, so the global pointer to it must be cleared before the test
	// ends and later tests start a store.
	game::SoundSettingsTarget::SetActive(nullptr);
}

} // namespace
