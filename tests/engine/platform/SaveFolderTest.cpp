/*
 * Checks that resolving the save folder creates the configured nested path and returns it without
 * its trailing slash.
 */
#include "engine/platform/SaveFolder.h"

#include "engine/core/Settings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SaveFolder, TheSettingIsUsedAndCreated)
{
	test::TempFolder root;
	engine::Settings settings;
	settings.saveDir = root.Path() + "/a/b/";
	EXPECT_EQ(engine::ResolveSaveFolder(settings), root.Path() + "/a/b");
	EXPECT_TRUE(std::filesystem::is_directory(root.Path() + "/a/b"));
}

} // namespace
