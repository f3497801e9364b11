/*
 * Tests that asset reads stay inside the assets root and that failed reads are logged. The root is
 * shared by the whole process, so the fixture swaps it for a temporary tree before each test and
 * puts it back afterwards.
 */
#include "engine/data/Resources.h"

#include "engine/core/Log.h"
#include "engine/data/JsonDocument.h"
#include "support/TempFolder.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Points the assets root at a temporary folder for one test.
class ResourcesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		previousRoot = engine::Resources::Root();
		std::filesystem::create_directories(assets.Path() + "/root/levels");
		engine::Resources::SetRoot(assets.Path() + "/root");
		assets.Write("root/levels/one.json", "{\"waves\":3}");
		assets.Write("root/levels/bad.json", "{\n\"waves\":\n}");
		// Lies one level above the root, so "../outside.json" names a real file and its refusal is
		// not just a missing file.
		assets.Write("outside.json", "{\"secret\":1}");
	}
	void TearDown() override
	{
		engine::Resources::SetRoot(previousRoot);
		engine::Log::ResetOnce();
	}

	test::TempFolder assets;
	std::string previousRoot;
};

TEST_F(ResourcesTest, ReadsFilesUnderTheRootOnly)
{
	EXPECT_EQ(engine::Resources::ReadText("levels/one.json"), "{\"waves\":3}");
	EXPECT_EQ(engine::JsonDocument::ReadAsset("levels/one.json")->at("waves"), 3);

	engine::LogCapture log;
	for(const char *path : {"../outside.json", "levels/../../outside.json", "/etc/hostname", "levels\\one.json", "", "levels/.."})
	{
		EXPECT_FALSE(engine::Resources::ReadText(path).has_value()) << path;
		EXPECT_TRUE(log.Contains(std::string("refused the path \"") + path + "\"")) << path;
	}
	// Two dots count only as a whole path part; "..x" is an ordinary name.
	EXPECT_TRUE(engine::Resources::IsSafePath("levels/..x/one.json"));
}

TEST_F(ResourcesTest, MissingAndBrokenAssetsAreLoggedAsErrors)
{
	engine::LogCapture log;
	EXPECT_FALSE(engine::JsonDocument::ReadAsset("levels/none.json").has_value());
	EXPECT_FALSE(engine::JsonDocument::ReadAsset("levels/none.json").has_value());
	EXPECT_FALSE(engine::JsonDocument::ReadAsset("levels/bad.json").has_value());
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);  // the missing file once, the broken one
	EXPECT_TRUE(log.Contains("levels/bad.json:3:1:"));
}

} // namespace
