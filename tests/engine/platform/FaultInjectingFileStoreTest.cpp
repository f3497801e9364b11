/*
 * Runs registry saves through a store that fails, tears or dies at one chosen step of an atomic
 * write, then checks what is left behind. The tests stack a FaultInjectingFileStore on an
 * InMemoryFileStore. Writes go through the wrapper, while loads and direct looks at the files go
 * to the inner store, which holds what a restarted program would find. The parameterised test
 * needs its order: two clean writes, then Arm, the faulted write, the checks, and one more write
 * to prove recovery.
 */
#include "engine/platform/FaultInjectingFileStore.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"
#include "engine/platform/SaveRegistryFile.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace {

using engine::FileFault;
using engine::FileWriteStep;

struct FaultCase {
	const char *name;
	FileWriteStep step;
	FileFault fault;
	// Passed to every Write of the case. With false there is no BackupCopy step, so a fault armed
	// for that step never fires.
	bool keepBackup;
	bool expectWritten;  // WriteAtomic's answer, and whether the new record is the one in place
	bool expectFired;
};

class FaultInjection : public ::testing::TestWithParam<FaultCase> {};

engine::Json Records(int counter) { return {{"GameDataSave", {{"counter", counter}, {"name", "squad"}}}}; }

// Whatever step fails or dies, the registry loads whole: the old record or the new one,
// never a damaged file, and the next write succeeds in spite of what was left behind.
TEST_P(FaultInjection, LeavesTheOldOrTheNewRecordWhole)
{
	const FaultCase &c = GetParam();
	const std::string key = "0123456789abcdef0123456789abcdef";
	engine::FakeWallClock clock;
	engine::InMemoryFileStore disk(clock);
	engine::FaultInjectingFileStore files(disk);
	ASSERT_TRUE(engine::SaveRegistryFile::Write(files, "registry", Records(1), key, c.keepBackup));
	// The second save gives record 2 a predecessor: with keepBackup, record 1 is now the backup,
	// so the loss of either copy would show.
	ASSERT_TRUE(engine::SaveRegistryFile::Write(files, "registry", Records(2), key, c.keepBackup));

	files.Arm(c.step, c.fault);
	EXPECT_EQ(engine::SaveRegistryFile::Write(files, "registry", Records(3), key, c.keepBackup), c.expectWritten);
	EXPECT_EQ(files.Fired(), c.expectFired);

	const engine::SaveLoadResult loaded = engine::SaveRegistryFile::Load(disk, "registry", key);
	ASSERT_TRUE(loaded.records.has_value());
	EXPECT_FALSE(loaded.loadedFromBackup);
	EXPECT_TRUE(loaded.movedAside.empty());
	// Faults up to Rename leave record 2 in place, except that a backup copy that fails or tears
	// does not stop the save. SyncFolder comes after the rename, so record 3 is already in place
	// and Write answers true.
	EXPECT_EQ(*loaded.records, Records(c.expectWritten ? 3 : 2));
	if(c.keepBackup)
	{
		const engine::SaveLoadResult backup = engine::SaveRegistryFile::Load(disk, "registry.bak", key);
		ASSERT_TRUE(backup.records.has_value());
		// Record 1 if the backup was not replaced before the fault, record 2 if it was. Record 3
		// must not turn up here.
		EXPECT_TRUE(*backup.records == Records(1) || *backup.records == Records(2));
	}

	ASSERT_TRUE(engine::SaveRegistryFile::Write(files, "registry", Records(4), key, c.keepBackup));
	EXPECT_EQ(*engine::SaveRegistryFile::Load(disk, "registry", key).records, Records(4));
}

INSTANTIATE_TEST_SUITE_P(Steps, FaultInjection, ::testing::Values(
	FaultCase{"WriteFails", FileWriteStep::WriteTemporary, FileFault::Fail, true, false, true},
	FaultCase{"WriteCrashes", FileWriteStep::WriteTemporary, FileFault::Crash, true, false, true},
	FaultCase{"WriteTorn", FileWriteStep::WriteTemporary, FileFault::Torn, true, false, true},
	FaultCase{"WriteTornNoBackup", FileWriteStep::WriteTemporary, FileFault::Torn, false, false, true},
	FaultCase{"SyncFails", FileWriteStep::SyncTemporary, FileFault::Fail, true, false, true},
	FaultCase{"SyncCrashes", FileWriteStep::SyncTemporary, FileFault::Crash, false, false, true},
	FaultCase{"BackupFails", FileWriteStep::BackupCopy, FileFault::Fail, true, true, true},
	FaultCase{"BackupCrashes", FileWriteStep::BackupCopy, FileFault::Crash, true, false, true},
	FaultCase{"BackupTorn", FileWriteStep::BackupCopy, FileFault::Torn, true, true, true},
	FaultCase{"NoBackupNoBackupStep", FileWriteStep::BackupCopy, FileFault::Crash, false, true, false},
	FaultCase{"RenameFails", FileWriteStep::Rename, FileFault::Fail, true, false, true},
	FaultCase{"RenameCrashes", FileWriteStep::Rename, FileFault::Crash, false, false, true},
	FaultCase{"FolderSyncFails", FileWriteStep::SyncFolder, FileFault::Fail, true, true, true},
	FaultCase{"FolderSyncCrashes", FileWriteStep::SyncFolder, FileFault::Crash, false, true, true}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(FaultInjectingFileStore, CrashLeavesTheHalfWrittenTemporaryBehind)
{
	engine::FakeWallClock clock;
	engine::InMemoryFileStore disk(clock);
	engine::FaultInjectingFileStore files(disk);
	ASSERT_TRUE(files.WriteAtomic("f", "old", true));
	// The last argument counts the occurrences to let pass: with 1, the next write succeeds and
	// the one after it is hit.
	files.Arm(FileWriteStep::WriteTemporary, FileFault::Crash, 1);
	ASSERT_TRUE(files.WriteAtomic("f", "skipped", true));  // the first occurrence is skipped
	EXPECT_FALSE(files.WriteAtomic("f", "abcdefgh", true));
	// The crash lands halfway: four of the eight bytes are in the temporary file. The main file
	// and the backup still stand as the previous write left them.
	EXPECT_EQ(disk.Files().at("f.tmp"), "abcd");
	EXPECT_EQ(disk.Files().at("f"), "skipped");
	EXPECT_EQ(disk.Files().at("f.bak"), "old");
}

} // namespace
