/*
 * Checks LoadOrCreateInstallId on an in-memory store: a first call creates an id, a later one
 * returns it, and a damaged id is replaced from its copy or by a new one.
 */
#include "engine/platform/InstallId.h"

#include "engine/platform/FakeWallClock.h"
#include "engine/platform/InMemoryFileStore.h"

#include <gtest/gtest.h>

namespace {

class InstallIdTest : public ::testing::Test {
protected:
	engine::FakeWallClock clock;
	engine::InMemoryFileStore files{clock};
};

TEST_F(InstallIdTest, CreatedOnceAsThirtyTwoHexCharactersAndKept)
{
	const std::string id = engine::LoadOrCreateInstallId(files);
	EXPECT_TRUE(engine::IsValidInstallId(id)) << id;
	EXPECT_EQ(files.Files().at("install-id"), id);
	// A single write of a new file leaves no backup, so creation has to store the copy as well.
	EXPECT_EQ(files.Files().at("install-id.bak"), id);
	EXPECT_EQ(engine::LoadOrCreateInstallId(files), id);

	engine::InMemoryFileStore otherInstall(clock);
	EXPECT_NE(engine::LoadOrCreateInstallId(otherInstall), id);
}

TEST_F(InstallIdTest, ADamagedIdIsRestoredFromItsCopyOrMovedAsideAndReplaced)
{
	const std::string good = "0123456789abcdef0123456789abcdef";
	// Upper-case hex is not a valid id, so the copy is used, without its trailing newline.
	files.Put("install-id", "0123456789ABCDEF0123456789ABCDEF");
	files.Put("install-id.bak", good + "\n");
	EXPECT_EQ(engine::LoadOrCreateInstallId(files), good);
	EXPECT_EQ(files.Files().at("install-id"), good);

	for(const std::string &damaged : std::vector<std::string>{"", "0123", "0123456789abcdef0123456789abcdeg", good + "0"})
	{
		engine::InMemoryFileStore store(clock);
		store.Put("install-id", damaged);
		// There is no copy here, so a new id is made.
		const std::string id = engine::LoadOrCreateInstallId(store);
		EXPECT_TRUE(engine::IsValidInstallId(id)) << damaged;
		EXPECT_EQ(store.Files().at("install-id"), id);
		EXPECT_EQ(store.Files().at(store.LastAsideName()), damaged);
	}
}

} // namespace
