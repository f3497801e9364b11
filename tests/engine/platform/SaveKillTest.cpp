#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FakeWallClock.h"
#include "engine/platform/SaveRegistryFile.h"
#include "support/TempFolder.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A real process saving in a loop is killed at arbitrary moments; after every kill the save
// must load whole, with progress at least as far as any complete save seen before the kill.
namespace {

const std::string kKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
const std::string kName = "gamedatamandatoryrecordfile";
constexpr int kRounds = 40;

int64_t CounterOf(const engine::Json &records) { return records.at("Counter").at("value").get<int64_t>(); }

// The child: continues from what is on disk and saves an ever larger counter until killed.
[[noreturn]] void SaveForever(const std::string &folder)
{
	engine::Log::SetConsoleEnabled(false);
	const engine::FakeWallClock clock;
	engine::DiskFileStore files(folder, clock);
	const engine::SaveLoadResult loaded = engine::SaveRegistryFile::Load(files, kName, kKey);
	int64_t counter = loaded.records ? CounterOf(*loaded.records) : 0;
	// Large enough that a write takes a while, so kills land inside writes too.
	const std::string padding(32 * 1024, 'p');
	const pid_t parent = getppid();
	for(int i = 0; i < 100'000 && getppid() == parent; ++i)
	{
		++counter;
		const engine::Json records = {{"Counter", {{"value", counter}, {"padding", padding}}}};
		engine::SaveRegistryFile::Write(files, kName, records, kKey, true);
	}
	_exit(0);
}

ino_t InodeOf(const std::string &path)
{
	struct stat info{};
	return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SaveKill, AKilledSaverAlwaysLeavesAWholeSaveThatNeverGoesBack)
{
	test::TempFolder folder;
	const std::string mainPath = folder.Path() + "/" + kName;
	const engine::FakeWallClock clock;
	engine::DiskFileStore files(folder.Path(), clock);
	engine::RandomStream random(20'260'601, 0);
	// The only real waiting in the test is on the child; bound it.
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
	int64_t lastSeen = 0;

	for(int round = 0; round < kRounds; ++round)
	{
		const ino_t before = InodeOf(mainPath);
		std::fflush(nullptr);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if(child == 0)
			SaveForever(folder.Path());

		// Each completed save renames a new file into place: wait for one.
		int polls = 0;
		bool progressed = true;
		while(InodeOf(mainPath) == before)
		{
			++polls;
			if((polls & 1023) == 0 && std::chrono::steady_clock::now() > deadline)
			{
				progressed = false;
				break;
			}
		}
		if(progressed)
		{
			// Whatever the child is doing meanwhile, the file in place is complete.
			const std::optional<std::string> bytes = files.Read(kName);
			std::string error;
			const std::optional<engine::Json> records =
				bytes ? engine::SaveRegistryFile::DecodeRecords(*bytes, kKey, kName, error) : std::nullopt;
			EXPECT_TRUE(records.has_value()) << "round " << round << ": " << error;
			if(records)
				lastSeen = std::max(lastSeen, CounterOf(*records));
			// Let the child run on for a random share of about one save before the kill.
			const int spin = random.RangeInclusive(0, polls);
			for(int i = 0; i < spin; ++i)
				InodeOf(mainPath);
		}
		::kill(child, SIGKILL);
		int status = 0;
		::waitpid(child, &status, 0);
		ASSERT_TRUE(progressed) << "round " << round << ": the child made no progress";
		ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended on its own";

		const engine::SaveLoadResult loaded = engine::SaveRegistryFile::Load(files, kName, kKey);
		ASSERT_TRUE(loaded.records.has_value()) << "round " << round;
		EXPECT_FALSE(loaded.startedFresh) << "round " << round;
		EXPECT_FALSE(loaded.loadedFromBackup) << "round " << round;
		EXPECT_TRUE(loaded.movedAside.empty()) << "round " << round;
		const int64_t counter = CounterOf(*loaded.records);
		EXPECT_GE(counter, lastSeen) << "round " << round;
		lastSeen = counter;
	}
}

} // namespace
