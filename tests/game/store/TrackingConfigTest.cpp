/*
 * Checks the reader of the analytics settings against the shipped JSON file, damaged copies of it
 * and text that is not JSON. Each damaged case starts from the shipped text, changes one thing and
 * parses the result, so the single error expected can be traced to that change. Between them the
 * tests hold the reader to naming the file and the place of a fault while the other settings keep
 * their values.
 */
#include "game/store/TrackingConfig.h"

#include "engine/core/Log.h"
#include "engine/data/DataErrors.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using game::AdjustEvent;
using game::TrackingConfig;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error here.
std::string ShippedText()
{
	std::ifstream in(std::string(SQUADFALL_TEST_ASSETS) + "/" + TrackingConfig::kAssetPath, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

TEST(TrackingConfig, TheShippedFileHasAWellFormedTokenForEveryActionOnBothPlatforms)
{
	// Has to exist before the read, or errors logged by it would not be counted.
	engine::LogCapture log;
	const TrackingConfig config = TrackingConfig::ReadAsset();
	EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	EXPECT_TRUE(config.analytics);
	EXPECT_FALSE(config.attribution) << "no build here registers an attribution backend";
	// Walks the enum by number, so an action added without tokens fails here; this relies on
	// values running from 0 without gaps.
	for(size_t i = 0; i < game::EnumCount<AdjustEvent>(); ++i)
	{
		const auto event = static_cast<AdjustEvent>(i);
		EXPECT_TRUE(game::AdjustEventToken::IsWellFormed(config.tokens.Get(event, true))) << game::EnumName(event);
		EXPECT_TRUE(game::AdjustEventToken::IsWellFormed(config.tokens.Get(event, false))) << game::EnumName(event);
	}
	// Without the second argument the build's own platform is used; false selects Android and true
	// iOS.
	EXPECT_EQ(config.tokens.Get(AdjustEvent::first_open), config.tokens.Get(AdjustEvent::first_open, false))
		<< "desktop builds use the Android tokens";
}

struct BadCase {
	const char *name;
	// Edits the parsed document in place; each case gets a newly parsed one, so no damage carries
	// over.
	std::function<void(engine::Json &)> damage;
	const char *message;        // the whole error line: file, key, reason
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadCase &c, std::ostream *out) { *out << c.name; }

class TrackingConfigErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(TrackingConfigErrors, NameTheFileAndKeyAndKeepTheRest)
{
	engine::Json document = engine::Json::parse(ShippedText());
	GetParam().damage(document);
	// The error is expected, so the console is muted around the parse; the messages are read from
	// the collector instead.
	engine::Log::SetConsoleEnabled(false);
	engine::DataErrors errors(TrackingConfig::kAssetPath, engine::LogLevel::Error);
	const TrackingConfig config = TrackingConfig::Parse(document.dump(), errors);
	engine::Log::SetConsoleEnabled(true);

	// An ASSERT, because the next line reads the first message.
	ASSERT_EQ(errors.Messages().size(), 1u);
	EXPECT_EQ(errors.Messages()[0], GetParam().message);
	EXPECT_TRUE(config.analytics);
	// No case touches play_battle, so its shipped token must survive each of them.
	EXPECT_EQ(config.tokens.Get(AdjustEvent::play_battle, true), "vdgaj8") << "one bad value costs only itself";
}

// The closing lambda turns each name into part of the test's name, so names must be unique and
// free of spaces. The number 123456 has six digits but is still refused for not being text, and
// the misspelt action is added beside the right one, so only the extra key is reported.
INSTANTIATE_TEST_SUITE_P(Cases, TrackingConfigErrors, ::testing::Values(
	BadCase{"SwitchNotABool", [](engine::Json &d) { d["attribution"] = "yes"; },
		"config/analytics.json: attribution: expected true or false, found string"},
	BadCase{"UpperCaseToken", [](engine::Json &d) { d["tokens"]["first_open"]["ios"] = "ABCDEF"; },
		"config/analytics.json: tokens.first_open.ios: expected six lower-case letters or digits"},
	BadCase{"ShortToken", [](engine::Json &d) { d["tokens"]["reward_completed"]["android"] = "abc12"; },
		"config/analytics.json: tokens.reward_completed.android: expected six lower-case letters or digits"},
	BadCase{"TokenNotAText", [](engine::Json &d) { d["tokens"]["play_tug"]["ios"] = 123456; },
		"config/analytics.json: tokens.play_tug.ios: expected six lower-case letters or digits"},
	BadCase{"MissingAction", [](engine::Json &d) { d["tokens"].erase("inter_click"); },
		"config/analytics.json: tokens.inter_click: missing"},
	BadCase{"MissingPlatform", [](engine::Json &d) { d["tokens"]["play_candy"].erase("android"); },
		"config/analytics.json: tokens.play_candy.android: missing"},
	BadCase{"MisspeltAction", [](engine::Json &d) { d["tokens"]["play_zombie_"] = d["tokens"]["play_zombie"]; },
		"config/analytics.json: tokens.play_zombie_: not an attribution action"},
	BadCase{"UnknownSetting", [](engine::Json &d) { d["analytic"] = false; },
		"config/analytics.json: analytic: unknown setting"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(TrackingConfig, TextThatIsNotJsonKeepsEveryDefaultAndGivesThePlace)
{
	engine::LogCapture log;
	engine::Log::SetConsoleEnabled(false);
	engine::DataErrors errors(TrackingConfig::kAssetPath, engine::LogLevel::Error);
	const TrackingConfig config = TrackingConfig::Parse("{\n\t\"analytics\": fals\n}", errors);
	engine::Log::SetConsoleEnabled(true);
	ASSERT_EQ(errors.Messages().size(), 1u);
	// The broken word is on the text's second line, hence 2; the column after it is left open.
	EXPECT_EQ(errors.Messages()[0].rfind("config/analytics.json: at 2:", 0), 0u) << errors.Messages()[0];
	EXPECT_TRUE(config.analytics);
	EXPECT_FALSE(config.attribution);
	EXPECT_TRUE(config.tokens.Get(AdjustEvent::first_open).empty());
}

} // namespace
