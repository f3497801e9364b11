/*
 * Tests saving and loading of registered records against an in-memory file store. A small record
 * registers itself under a fixed name, is marked as changed and saved, and a second record
 * registered under the same name then receives what was stored. A wrapper store that can make a
 * chosen write step fail shows what survives a broken save.
 */
#include "game/framework/SaveGameManager.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/FaultInjectingFileStore.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace {

// A record holding one number, like the progress store's saved record.
class CounterRecord : public game::ISaveData {
public:
	int value = 0;
	// Starts as a text no load delivers, so being handed an empty text can be told apart from not
	// being called.
	std::string lastText = "unset";
	int loadedNotices = 0;

	engine::Json GetData() override { return engine::Json{{"value", value}}; }
	void SetData(std::string_view data) override
	{
		lastText = std::string(data);
		// Empty text means nothing was stored; parsing it would throw, so the value stays as it
		// is.
		if(!data.empty())
			value = engine::Json::parse(data)["value"].get<int>();
	}
	void OnAllDataLoaded() override { ++loadedNotices; }
	void RegisterSaveData() override { game::SaveGameManager::I().RegisterMandatoryData("GameDataSave", *this); }
};

class SaveGameManagerTest : public ::testing::Test {
protected:
	// Runs while clock and files still exist, as gtest destroys the fixture's members only after
	// TearDown.
	void TearDown() override { engine::Services::ResetAll(); }

	engine::FakeWallClock clock;
	engine::InMemoryFileStore files{clock};
};

TEST_F(SaveGameManagerTest, ChangedRecordsRoundTripAndUnchangedOnesAreNotWritten)
{
	auto &saves = game::SaveGameManager::I();
	saves.Configure(files, "0123456789abcdef0123456789abcdef");
	CounterRecord record;
	record.RegisterSaveData();
	// Having nothing to write counts as success, so the result alone does not prove that a file
	// was made.
	EXPECT_TRUE(saves.Save(true, false, true));
	EXPECT_FALSE(files.Exists(game::SaveGameManager::kMandatoryFile));  // nothing changed yet

	record.value = 42;
	record.DataChanged = true;
	ASSERT_TRUE(saves.Save(true, false, true));
	EXPECT_FALSE(record.DataChanged);

	CounterRecord fresh;
	fresh.RegisterSaveData();
	saves.Load(true, true, true);
	EXPECT_EQ(fresh.value, 42);
	EXPECT_EQ(fresh.loadedNotices, 1);
	EXPECT_FALSE(saves.StartedFresh());
}

TEST_F(SaveGameManagerTest, NothingSavedGivesEmptyTextAndAFreshStart)
{
	auto &saves = game::SaveGameManager::I();
	saves.Configure(files, "");
	CounterRecord record;
	record.RegisterSaveData();
	saves.Load(true, false, false);
	EXPECT_EQ(record.lastText, "");
	EXPECT_EQ(record.loadedNotices, 0);
	EXPECT_TRUE(saves.StartedFresh());
}

TEST_F(SaveGameManagerTest, AFailedWriteKeepsTheOldFileAndTheChangeMark)
{
	engine::FaultInjectingFileStore faulty(files);
	auto &saves = game::SaveGameManager::I();
	saves.Configure(faulty, "key");
	CounterRecord record;
	record.RegisterSaveData();
	record.value = 1;
	record.DataChanged = true;
	ASSERT_TRUE(saves.Save(true, false, true));

	// The file already holds 1 when the rename of the next write fails. Save must report false and
	// leave DataChanged set so that a later save writes the 2, and a reader must still get 1.
	faulty.Arm(engine::FileWriteStep::Rename, engine::FileFault::Fail);
	record.value = 2;
	record.DataChanged = true;
	EXPECT_FALSE(saves.Save(true, false, true));
	EXPECT_TRUE(record.DataChanged);

	CounterRecord reader;
	reader.RegisterSaveData();
	saves.Load(true, false, true);
	EXPECT_EQ(reader.value, 1);
}

} // namespace
