/*
 * Runs argument lists through the command line parser and checks the settings, exit flag, exit
 * code and texts that come back. The tests go through Parse, which supplies the program name, so
 * they list just the options. Accepted runs are checked by their settings, refused ones by code 2
 * and a fragment of the error, and the help request by code 0 and its output.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

engine::CommandLineResult Parse(std::vector<std::string> args)
{
	// The parser gets a full argument list, program name first; without it the first option would
	// stand in the name's place.
	args.insert(args.begin(), "squadfall");
	return engine::ParseCommandLine(args);
}

TEST(CommandLine, ReadsAHeadlessAutoplayRun)
{
	const auto r = Parse({"--headless", "--autoplay", "--level", "3", "--seed", "42", "--seconds", "90",
		"--save-dir", "/tmp/x", "--ads", "closed", "--gallery"});
	ASSERT_FALSE(r.exit);
	EXPECT_TRUE(r.settings.gallery);
	// An empty command line leaves the gallery off, which shows that the option above switched it
	// on rather than a default.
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
	// The same --screen option without --screenshot is refused in the table of bad command lines
	// below.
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
	// An option right after --check-data is not taken for the folder, so the assets root keeps its
	// default.
	EXPECT_EQ(Parse({"--check-data", "--headless"}).settings.assetsRoot, engine::Settings{}.assetsRoot);
}

TEST(CommandLine, WhatCannotBeMeantExitsWithCodeTwoAndOneLine)
{
	// Each entry pairs the arguments with a fragment the error must contain, so the rest of the
	// wording may change freely. For example, --level 0 must give a message containing "level
	// number".
	const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
		{{"--level"}, "--level needs a number"}, {{"--level", "0"}, "level number"}, {{"--level", "x"}, "'x'"},
		{{"--seed", "-1"}, "non-negative"}, {{"--seconds", "0"}, "positive"}, {{"--ads", "maybe"}, "'maybe'"},
		{{"--frobnicate"}, "unknown option"}, {{"--screenshot"}, "file name"}, {{"--seeds", "0"}, "from 1 to 1000"},
		{{"--seeds"}, "--seeds needs"}, {{"--screen", "home"}, "--screen goes with --screenshot"},
		{{"--screenshot", "a.png", "--screen"}, "--screen needs a screen name"},
		// A value that is another option, a file that is not there, a scheme nothing fetches.
		{{"--save-dir", "--autoplay"}, "--save-dir needs a folder"}, {{"--assets", "--headless"}, "--assets needs"},
		{{"--level", "--seed", "3"}, "--level needs a number"},
		{{"--font", "/no/such/font.ttf"}, "no file /no/such/font.ttf"},
		{{"--remote-config", "/no/such/remote.json"}, "no file /no/such/remote.json"},
		{{"--remote-config", "ftp://example.com/remote.json"}, "only http and https"},
		{{"--remote-config", "file:///etc/passwd"}, "only http and https"},
	};
	for(const auto &[args, reason] : bad)
	{
		const auto r = Parse(args);
		EXPECT_TRUE(r.exit) << args[0];
		EXPECT_EQ(r.exitCode, 2) << args[0];
		EXPECT_NE(r.error.find(reason), std::string::npos) << r.error;
		// Exactly one line break means that the parser reports one reason even where several
		// arguments are odd.
		EXPECT_EQ(std::count(r.error.begin(), r.error.end(), '\n'), 1) << r.error;
	}
	EXPECT_FALSE(Parse({"--remote-config", "https://config.example.com/remote.json"}).exit);
	// The assets macro must expand to a string literal, because it is joined to the path at
	// compile time.
	EXPECT_FALSE(Parse({"--remote-config", SQUADFALL_TEST_ASSETS "/data/remote_defaults.json"}).exit);
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
	const auto help = Parse({"--help"});
	EXPECT_TRUE(help.exit);
	EXPECT_EQ(help.exitCode, 0);
	EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
	const auto version = Parse({"--version"});
	// Searching backwards from position 0 can match only at the start, so this is a prefix test.
	EXPECT_EQ(version.output.rfind("squadfall ", 0), 0u);
}

} // namespace
