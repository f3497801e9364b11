/*
 * Tests PreferenceStore, which holds typed values in memory and writes them to prefs.json on Save
 * or FlushIfDirty. Reopened loads a second store from the same files, so a test can tell what was
 * saved from what is still only in memory. Faults and damaged contents are put in underneath to
 * check the dirty flag and the return to the backup.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/FaultInjectingFileStore.h"
#include "engine/platform/InMemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
	engine::PreferenceStore Reopened()
	{
		engine::PreferenceStore store(files);
		// The answer is dropped, so callers judge by the values alone.
		store.Load();
		return store;
	}

	engine::FakeWallClock clock;
	engine::InMemoryFileStore files{clock};
};

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsThroughTheFile)
{
	engine::PreferenceStore prefs(files);
	EXPECT_FALSE(prefs.Load());
	prefs.SetString("StartDay", "01-06-2026 12:00:00");
	prefs.SetInt("PlayedDay", 3);
	// The largest 32-bit int must come back exactly; a detour through float would round it to
	// 2147483648.
	prefs.SetInt("WinCount", 2'147'483'647);
	prefs.SetInt("IsRated", 1);
	prefs.SetString("StartVersion", "0.1.0");
	prefs.SetInt("SettedDefaultAchievement", 1);
	prefs.SetString("SceneBeforeOpen", "Home");
	prefs.SetFloat("MusicVolume", 0.1f);
	prefs.SetFloat("Whole", 5.f);
	prefs.SetString("Quote", "say \"hi\"\n\xE2\x9C\x93");
	ASSERT_TRUE(prefs.Save());

	const engine::PreferenceStore read = Reopened();
	EXPECT_EQ(read.GetString("StartDay"), "01-06-2026 12:00:00");
	EXPECT_EQ(read.GetInt("PlayedDay"), 3);
	EXPECT_EQ(read.GetInt("WinCount"), 2'147'483'647);
	EXPECT_EQ(read.GetInt("IsRated"), 1);
	EXPECT_EQ(read.GetString("StartVersion"), "0.1.0");
	EXPECT_EQ(read.GetInt("SettedDefaultAchievement"), 1);
	EXPECT_EQ(read.GetString("SceneBeforeOpen"), "Home");
	EXPECT_EQ(read.GetFloat("MusicVolume"), 0.1f);
	// The default of -1 would show if 5 had come back as an int, since a getter for another type
	// answers its default.
	EXPECT_EQ(read.GetFloat("Whole", -1.f), 5.f);  // a whole float stays a float
	EXPECT_EQ(read.GetString("Quote"), "say \"hi\"\n\xE2\x9C\x93");
	EXPECT_NE(files.Files().at("prefs.json").find("\"MusicVolume\":0.1"), std::string::npos);
}

TEST_F(PreferenceStoreTest, AnotherTypeOrAMissingKeyReadsTheDefault)
{
	engine::PreferenceStore prefs(files);
	prefs.SetString("StartDay", "01-06-2026 12:00:00");
	prefs.SetInt("WinCount", 4);
	prefs.SetFloat("Volume", 0.5f);
	ASSERT_TRUE(prefs.Save());
	const engine::PreferenceStore reopened = Reopened();
	// The store that set the values and the one that read them from the file must agree, so the
	// types have to survive saving.
	for(const engine::PreferenceStore *store : {static_cast<const engine::PreferenceStore *>(&prefs), &reopened})
	{
		EXPECT_EQ(store->GetInt("StartDay", 7), 7);
		EXPECT_EQ(store->GetFloat("WinCount", 2.f), 2.f);
		EXPECT_EQ(store->GetString("WinCount", "none"), "none");
		EXPECT_EQ(store->GetInt("Volume", -1), -1);
		EXPECT_EQ(store->GetInt("Missing", 9), 9);
		EXPECT_TRUE(store->HasKey("WinCount"));
		EXPECT_FALSE(store->HasKey("Missing"));
	}
}

TEST_F(PreferenceStoreTest, OnlyRealChangesMakeItDirtyAndAFailedSaveStaysDirty)
{
	// prefs writes through faulty while Reopened reads the store beneath it, and so sees what
	// really arrived.
	engine::FaultInjectingFileStore faulty(files);
	engine::PreferenceStore prefs(faulty);
	prefs.SetInt("WinCount", 1);
	ASSERT_TRUE(prefs.FlushIfDirty());
	EXPECT_FALSE(prefs.Dirty());
	prefs.SetInt("WinCount", 1);
	prefs.DeleteKey("Missing");
	EXPECT_FALSE(prefs.Dirty());

	prefs.SetInt("WinCount", 2);
	EXPECT_TRUE(prefs.Dirty());
	// The failed rename leaves the old file, so Reopened still reads 1. The flag must stay set, or
	// the next flush would skip the value 2.
	faulty.Arm(engine::FileWriteStep::Rename, engine::FileFault::Fail);
	EXPECT_FALSE(prefs.FlushIfDirty());
	EXPECT_TRUE(prefs.Dirty());
	EXPECT_EQ(Reopened().GetInt("WinCount"), 1);
	EXPECT_TRUE(prefs.FlushIfDirty());
	EXPECT_EQ(Reopened().GetInt("WinCount"), 2);

	prefs.DeleteKey("WinCount");
	ASSERT_TRUE(prefs.FlushIfDirty());
	EXPECT_FALSE(Reopened().HasKey("WinCount"));
	prefs.SetInt("A", 1);
	prefs.SetString("B", "b");
	prefs.DeleteAll();
	ASSERT_TRUE(prefs.Save());
	// An empty store is still written, so that the deleted values do not come back on the next
	// Load.
	EXPECT_EQ(files.Files().at("prefs.json"), "{}");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheBackupOrNothingIsUsed)
{
	ASSERT_TRUE(clock.SetLocalNow("02-01-2026 03:04:05"));
	engine::LogCapture log;
	files.Put("prefs.json", "{\"WinCount\":3,");
	engine::PreferenceStore prefs(files);
	EXPECT_FALSE(prefs.Load());
	EXPECT_FALSE(prefs.HasKey("WinCount"));
	EXPECT_EQ(files.Files().at("prefs.json.corrupt-20260102-030405"), "{\"WinCount\":3,");
	EXPECT_FALSE(files.Exists("prefs.json"));
	EXPECT_TRUE(log.Contains("prefs.json:1:15:"));

	prefs.SetInt("WinCount", 4);
	ASSERT_TRUE(prefs.Save());
	prefs.SetInt("WinCount", 5);
	ASSERT_TRUE(prefs.Save());
	// Valid JSON that is not an object counts as damaged too. The second save backed up the first,
	// so the value falls back from 5 to 4; the clock has not moved, so the aside name gets -1.
	files.Put("prefs.json", "[]");
	EXPECT_TRUE(prefs.Load());
	EXPECT_EQ(prefs.GetInt("WinCount"), 4);
	EXPECT_TRUE(files.Exists("prefs.json.corrupt-20260102-030405-1"));
}

} // namespace
