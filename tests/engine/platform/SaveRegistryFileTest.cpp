/*
 * Checks how SaveRegistryFile writes a registry and what Load does with files that are good,
 * foreign, damaged, too new or refused by the caller. Each test puts files into an in-memory
 * store, through Write or directly with Put, then loads and compares both the result and the raw
 * bytes left behind. The common rule is that an unusable file is renamed and listed in movedAside,
 * never dropped, and that the backup is tried before the load starts fresh. A file of a newer
 * format is the exception and stays where it is.
 */
#include "engine/platform/SaveRegistryFile.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;
using engine::SaveRegistryFile;

const std::string kKey = "00112233445566778899aabbccddeeff";
const std::string kName = "gamedatamandatoryrecordfile";

class SaveRegistryFileTest : public ::testing::Test {
protected:
	static Json Records(int coin) { return {{"GameDataSave", {{"coin", coin}, {"FirstOpen", false}}}}; }
	// The stored bytes as they are, without decoding. at() throws when the file does not exist,
	// which fails the test.
	std::string Raw(const std::string &name) const { return files.Files().at(name); }

	engine::FakeWallClock clock;
	// Built from clock, so clock must stay declared above it: members are initialised in
	// declaration order.
	engine::InMemoryFileStore files{clock};
};

TEST_F(SaveRegistryFileTest, RoundTripsScrambledWithTheInstallId)
{
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(7), kKey, true));
	// The record's name must not be readable in the stored bytes when a key is given.
	EXPECT_EQ(Raw(kName).find("GameDataSave"), std::string::npos);
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	ASSERT_TRUE(loaded.records.has_value());
	EXPECT_EQ(*loaded.records, Records(7));
	EXPECT_FALSE(loaded.loadedFromBackup);
	EXPECT_FALSE(loaded.startedFresh);
}

TEST_F(SaveRegistryFileTest, WithAnEmptyIdTheFileIsPlainAndPlainFilesAlwaysLoad)
{
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(3), "", false));
	// Compares the exact text, so spacing and member order count too: coin stays ahead of
	// FirstOpen, as it was written, although sorting by byte would swap them.
	EXPECT_EQ(Raw(kName), R"({"format":1,"records":{"GameDataSave":{"coin":3,"FirstOpen":false}}})");
	EXPECT_EQ(*SaveRegistryFile::Load(files, kName, "").records, Records(3));
	// A key does not stop a plain file from loading.
	EXPECT_EQ(*SaveRegistryFile::Load(files, kName, kKey).records, Records(3));
}

TEST_F(SaveRegistryFileTest, FirstRunStartsFreshWithoutMovingAnything)
{
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	EXPECT_FALSE(loaded.records.has_value());
	EXPECT_TRUE(loaded.startedFresh);
	EXPECT_TRUE(loaded.movedAside.empty());
	EXPECT_TRUE(files.Files().empty());
}

TEST_F(SaveRegistryFileTest, AnotherInstallsFileIsMovedAsideAndTheLoadStartsFresh)
{
	// Written under a different key and without a backup, so this load has nothing to fall back to
	// and exactly one file to move.
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(9), "ffeeddccbbaa99887766554433221100", false));
	const std::string theirs = Raw(kName);
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	EXPECT_FALSE(loaded.records.has_value());
	EXPECT_TRUE(loaded.startedFresh);
	ASSERT_EQ(loaded.movedAside.size(), 1u);
	EXPECT_EQ(Raw(loaded.movedAside[0]), theirs);
	EXPECT_FALSE(files.Exists(kName));
	// The fresh save that follows cannot touch the kept copy.
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(0), kKey, true));
	EXPECT_EQ(Raw(loaded.movedAside[0]), theirs);
}

TEST_F(SaveRegistryFileTest, TruncatedMainFallsBackToTheBackup)
{
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(1), kKey, true));
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(2), kKey, true));
	const std::string main = Raw(kName);
	// Cuts the main file in half. The second write had made record 1 the backup, which is why the
	// load below returns 1 and not 2.
	files.Put(kName, main.substr(0, main.size() / 2));

	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	ASSERT_TRUE(loaded.records.has_value());
	EXPECT_EQ(*loaded.records, Records(1));
	EXPECT_TRUE(loaded.loadedFromBackup);
	EXPECT_FALSE(loaded.startedFresh);
	ASSERT_EQ(loaded.movedAside.size(), 1u);
	EXPECT_EQ(Raw(loaded.movedAside[0]), main.substr(0, main.size() / 2));

	// The next save puts a main file back and keeps the good backup.
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(5), kKey, true));
	EXPECT_EQ(*SaveRegistryFile::Load(files, kName, kKey).records, Records(5));
	// The load had moved the damaged main file away, so the write of record 5 found nothing to
	// copy over the backup, and record 1 is still there.
	EXPECT_EQ(*SaveRegistryFile::Load(files, kName + ".bak", kKey).records, Records(1));
}

TEST_F(SaveRegistryFileTest, BothCopiesDamagedStartsFreshAndKeepsBoth)
{
	// Fixes the time that goes into the names of the files moved aside. The day comes first here,
	// the year first in those names.
	ASSERT_TRUE(clock.SetLocalNow("10-04-2026 09:00:00"));
	files.Put(kName, "{\"format\":1,\"records\":{\"Game");
	files.Put(kName + ".bak", "\x13\x37 noise");
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	EXPECT_FALSE(loaded.records.has_value());
	EXPECT_TRUE(loaded.startedFresh);
	// The main file is listed first, then the backup, each with the stamp added to its own full
	// name.
	EXPECT_EQ(loaded.movedAside, (std::vector<std::string>{
		kName + ".corrupt-20260410-090000", kName + ".bak.corrupt-20260410-090000"}));
	EXPECT_EQ(Raw(loaded.movedAside[1]), "\x13\x37 noise");
}

TEST_F(SaveRegistryFileTest, JsonThatIsNotARegistryCountsAsDamaged)
{
	// In order: a root that is not an object, no format, format zero, format as a string, records
	// as an array, and brackets nested 200000 deep, which must be refused without exhausting the
	// stack.
	for(const std::string &text : {std::string(R"([1,2])"), std::string(R"({"records":{}})"), std::string(R"({"format":0,"records":{}})"),
			std::string(R"({"format":"1","records":{}})"), std::string(R"({"format":1,"records":[]})"), std::string(200000, '[')})
	{
		files.Put(kName, text);
		const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
		EXPECT_TRUE(loaded.startedFresh) << text;
		EXPECT_EQ(loaded.movedAside.size(), 1u) << text;
	}
	// Write holds to the same shape: records that are not an object are refused with false.
	EXPECT_FALSE(SaveRegistryFile::Write(files, kName, Json::array(), kKey, true));
}

TEST_F(SaveRegistryFileTest, AFileOfANewerFormatIsLeftWhereItIs)
{
	const std::string newer = R"({"format":2,"records":{"GameDataSave":{"Coin":9000}}})";
	files.Put(kName, newer);
	// The backup is of the newer format too, so the load has no older copy to use and must leave
	// both files in place.
	files.Put(engine::FileStore::BackupName(kName), newer);
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, kKey);
	EXPECT_TRUE(loaded.newerFormat);
	EXPECT_FALSE(loaded.records.has_value());
	EXPECT_TRUE(loaded.movedAside.empty());
	EXPECT_EQ(Raw(kName), newer);
}

TEST_F(SaveRegistryFileTest, RecordsTheCheckRefusesAreKeptAsideAndTheBackupUsed)
{
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Records(5), "", false));
	// This write turns the first record into the backup. The new main file is a valid registry, so
	// only the caller's check can refuse it.
	ASSERT_TRUE(SaveRegistryFile::Write(files, kName, Json{{"Other", Json::object()}}, "", true));
	// The returned bool decides. The reason is filled in even for the accepted backup and does not
	// count against it.
	const engine::SaveRecordsCheck check = [](const Json &records, std::string &why) {
		why = "no progress";
		return records.contains("GameDataSave");
	};
	const engine::SaveLoadResult loaded = SaveRegistryFile::Load(files, kName, "", check);
	ASSERT_TRUE(loaded.records.has_value());
	EXPECT_TRUE(loaded.loadedFromBackup);
	EXPECT_EQ(*loaded.records, Records(5));
	ASSERT_EQ(loaded.movedAside.size(), 1u);
	EXPECT_NE(Raw(loaded.movedAside[0]).find("Other"), std::string::npos);
}

} // namespace
