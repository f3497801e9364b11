#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

namespace {

engine::CommandLineResult Parse(std::vector<std::string> args)
{
	args.insert(args.begin(), "squadfall");
	return engine::ParseCommandLine(args);
}

TEST(CommandLine, ReadsAHeadlessAutoplayRun)
{
	const auto r = Parse({"--headless", "--autoplay", "--level", "3", "--seed", "42", "--seconds", "90",
		"--save-dir", "/tmp/x", "--ads", "closed", "--gallery"});
	ASSERT_FALSE(r.exit);
	EXPECT_TRUE(r.settings.gallery);
	EXPECT_FALSE(Parse({}).settings.gallery);
	EXPECT_TRUE(r.settings.headless);
	EXPECT_TRUE(r.settings.autoplay);
	EXPECT_EQ(r.settings.level, 3);
	EXPECT_EQ(r.settings.seed, 42u);
	EXPECT_FLOAT_EQ(r.settings.maxSeconds, 90.f);
	EXPECT_EQ(r.settings.saveDir, "/tmp/x");
	EXPECT_EQ(r.settings.adsOutcome, "closed");
	const auto balance = Parse({"--balance", "--seeds", "3"});
	EXPECT_TRUE(balance.settings.balance);
	EXPECT_EQ(balance.settings.balanceSeeds, 3);
}

TEST(CommandLine, AScreenshotCanOpenAScreenFirst)
{
	const auto r = Parse({"--screenshot", "a.png", "--screen", "Popup/SettingPopup"});
	ASSERT_FALSE(r.exit);
	EXPECT_EQ(r.settings.screenName, "Popup/SettingPopup");
	EXPECT_EQ(r.settings.screenshotPath, "a.png");
}

TEST(CommandLine, CheckDataTakesAnOptionalFolder)
{
	EXPECT_TRUE(Parse({"--check-data"}).settings.checkData);
	const auto withFolder = Parse({"--check-data", "/tmp/assets"});
	EXPECT_TRUE(withFolder.settings.checkData);
	EXPECT_EQ(withFolder.settings.assetsRoot, "/tmp/assets");
	EXPECT_EQ(Parse({"--check-data", "--headless"}).settings.assetsRoot, engine::Settings{}.assetsRoot);
}

TEST(CommandLine, BadArgumentsExitWithCodeTwoAndTheUsage)
{
	const std::vector<std::vector<std::string>> bad = {
		{"--level"}, {"--level", "0"}, {"--level", "x"}, {"--seed", "-1"}, {"--seconds", "0"},
		{"--ads", "maybe"}, {"--frobnicate"}, {"--screenshot"}, {"--seeds", "0"}, {"--seeds"},
		{"--screen", "home"}, {"--screenshot", "a.png", "--screen"},
	};
	for(const auto &args : bad)
	{
		const auto r = Parse(args);
		EXPECT_TRUE(r.exit) << args[0];
		EXPECT_EQ(r.exitCode, 2) << args[0];
		EXPECT_NE(r.error.find("usage:"), std::string::npos) << args[0];
	}
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
	const auto help = Parse({"--help"});
	EXPECT_TRUE(help.exit);
	EXPECT_EQ(help.exitCode, 0);
	EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
	const auto version = Parse({"--version"});
	EXPECT_EQ(version.output.rfind("squadfall ", 0), 0u);
}

} // namespace
