/*
 * Runs the same checks on the disk store and the in-memory store: replacing with a backup, moving
 * a file aside and refusing bad names. The fixture builds the store named by the parameter and the
 * tests use it through the FileStore base. A fake clock supplies the time in the aside names, and
 * a separate test gives the disk store a folder that does not exist.
 */
#include "engine/platform/FileStore.h"

#include "engine/core/Log.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

enum class StoreKind { Disk, Memory };

// Both stores must behave alike: the write sequence is shared, the raw operations are not.
class FileStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
	FileStoreTest()
	{
		// The disk store works in a subfolder, so a name that climbed out with ../ would land in
		// the outer folder, where the name test looks for it.
		std::filesystem::create_directory(folder.Path() + "/save");
		if(GetParam() == StoreKind::Disk)
			store = std::make_unique<engine::DiskFileStore>(folder.Path() + "/save/", clock);
		else
			store = std::make_unique<engine::InMemoryFileStore>(clock);
	}

	// Declared before store, which is built on it; members are destroyed in reverse order, so the
	// clock outlives the store.
	engine::FakeWallClock clock;
	test::TempFolder folder;
	std::unique_ptr<engine::FileStore> store;
};

TEST_P(FileStoreTest, WritesReplaceWholeAndTheBackupHoldsThePreviousContent)
{
	engine::FileStore &files = *store;
	EXPECT_FALSE(files.Read("save").has_value());
	ASSERT_TRUE(files.WriteAtomic("save", "one", true));
	EXPECT_FALSE(files.Exists("save.bak"));  // nothing to back up yet
	ASSERT_TRUE(files.WriteAtomic("save", "two", true));
	EXPECT_EQ(files.Read("save"), "two");
	EXPECT_EQ(files.Read("save.bak"), "one");
	// The length 11 keeps the zero byte and what follows; without it the string would end at
	// "three". With the backup flag off, save.bak stays at "one" and does not move on to "two".
	ASSERT_TRUE(files.WriteAtomic("save", std::string("three\0bytes", 11), false));
	EXPECT_EQ(files.Read("save"), std::string("three\0bytes", 11));
	EXPECT_EQ(files.Read("save.bak"), "one");
	ASSERT_TRUE(files.WriteAtomic("empty", "", false));
	EXPECT_EQ(files.Read("empty"), "");
	EXPECT_EQ(files.List(), (std::vector<std::string>{"empty", "save", "save.bak"}));  // no temporaries left

	EXPECT_TRUE(files.Remove("empty"));
	// Remove answers whether there was a file to remove.
	EXPECT_FALSE(files.Remove("empty"));
	EXPECT_FALSE(files.Exists("empty"));
}

TEST_P(FileStoreTest, MoveAsideStampsTheLocalTimeAndNeverReplacesAnEarlierCopy)
{
	engine::FileStore &files = *store;
	ASSERT_TRUE(clock.SetLocalNow("05-03-2026 07:08:09"));
	EXPECT_FALSE(files.MoveAside("save"));
	// The clock stands still, so all three moves want the same stamp: 05-03-2026 07:08:09, day
	// first, becomes 20260305-070809, and the later copies get -1 and -2.
	for(const char *expected : {"save.corrupt-20260305-070809", "save.corrupt-20260305-070809-1", "save.corrupt-20260305-070809-2"})
	{
		ASSERT_TRUE(files.WriteAtomic("save", expected, false));
		ASSERT_TRUE(files.MoveAside("save"));
		EXPECT_EQ(files.LastAsideName(), expected);
		EXPECT_EQ(files.Read(expected), expected);
		EXPECT_FALSE(files.Exists("save"));
	}
}

TEST_P(FileStoreTest, RefusesNamesThatAreNotPlainFileNames)
{
	engine::FileStore &files = *store;
	engine::LogCapture log;
	for(const std::string &name : std::vector<std::string>{"", ".", "..", "../escape", "sub/file", "/etc/passwd", "a\\b", "x..y", std::string("a\0b", 3)})
	{
		EXPECT_FALSE(engine::FileStore::IsValidName(name)) << name;
		EXPECT_FALSE(files.WriteAtomic(name, "x", true)) << name;
		EXPECT_FALSE(files.Read(name).has_value()) << name;
		EXPECT_FALSE(files.MoveAside(name)) << name;
	}
	// Nine names, each refused by a write, a read and a move, make at least 27 errors.
	EXPECT_GE(log.Count(engine::LogLevel::Error), 9 * 3);
	EXPECT_TRUE(log.Contains("refused to write \"a\\0b\""));
	EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/escape"));
	EXPECT_TRUE(files.List().empty());
	for(const char *name : {"prefs.json", "install-id", ".hidden", "gamedatamandatoryrecordfile", "a.b.c"})
		EXPECT_TRUE(engine::FileStore::IsValidName(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Stores, FileStoreTest, ::testing::Values(StoreKind::Disk, StoreKind::Memory),
	[](const auto &info) { return info.param == StoreKind::Disk ? std::string("Disk") : std::string("Memory"); });

TEST(DiskFileStore, ReportsAFolderThatCannotBeWritten)
{
	engine::FakeWallClock clock;
	test::TempFolder folder;
	// The folder is never created, so the write already fails at its temporary file.
	engine::DiskFileStore files(folder.Path() + "/missing", clock);
	engine::LogCapture log;
	EXPECT_FALSE(files.WriteAtomic("save", "x", true));
	EXPECT_TRUE(log.Contains("could not write save.tmp"));
	EXPECT_TRUE(files.List().empty());
}

} // namespace
