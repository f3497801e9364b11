#include "engine/data/JsonDocument.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"

#include <gtest/gtest.h>

namespace {

struct ParseErrorCase {
	const char *name;
	const char *text;
	const char *place;   // "path:line:column:"
	const char *reason;  // a fragment of what follows
};

class JsonDocumentParseError : public ::testing::TestWithParam<ParseErrorCase> {};

TEST_P(JsonDocumentParseError, NamesThePathLineAndColumn)
{
	const ParseErrorCase &c = GetParam();
	std::string error;
	EXPECT_FALSE(engine::JsonDocument::Parse(c.text, "levels/3.json", error).has_value());
	EXPECT_TRUE(error.starts_with(std::string("levels/3.json:") + c.place + " ")) << error;
	EXPECT_NE(error.find(c.reason), std::string::npos) << error;
	EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonDocumentParseError, ::testing::Values(
	ParseErrorCase{"MissingValue", "{\n  \"a\": 1,\n  \"b\": }\n", "3:8:", "unexpected '}'"},
	ParseErrorCase{"Truncated", "{\n  \"a\": [1, 2", "2:13:", "unexpected end of input"},
	ParseErrorCase{"Empty", "", "1:1:", "unexpected end of input"},
	ParseErrorCase{"TrailingText", "{}\r\n{}", "2:1:", "expected end of input"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(JsonDocument, LogsTheErrorWhenNotAskedForIt)
{
	engine::LogCapture log;
	EXPECT_FALSE(engine::JsonDocument::Parse("[1,", "config.json").has_value());
	EXPECT_TRUE(log.Contains("config.json:1:4:"));
	EXPECT_EQ(engine::JsonDocument::Parse(" {\"a\":[1]} ", "config.json")->at("a")[0], 1);
}

} // namespace
