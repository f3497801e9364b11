/*
 * Checks how JSON text is parsed and written, above all what is reported when either is refused.
 * Parse errors must give path, line and column, whether they go to the caller's string or, when
 * none is passed, to the log. The nesting limit is tested on both sides of its edge, for reading
 * and for writing.
 */
#include "engine/data/JsonDocument.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

#include <gtest/gtest.h>

namespace {

struct ParseErrorCase {
	// Becomes the last part of the test's name, so it must be unique and hold only letters, digits
	// or underscores.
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
	// The JSON library's own exception prefix must not leak into the message.
	EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
}

// Columns count from 1, and input that ends too early is placed one past its last character: the
// second line of Truncated has 12 characters, giving 2:13. The "\r\n" in TrailingText counts as a
// single line break.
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

// Text nested past the limit is refused before the library sees it, wherever the
// brackets stand; brackets inside texts do not count.
TEST(JsonDocument, RefusesTextNestedPastTheLimit)
{
	const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
	std::string error;
	EXPECT_TRUE(engine::JsonDocument::Parse(nested(engine::JsonText::kMaxDepth), "deep.json", error).has_value()) << error;
	EXPECT_FALSE(engine::JsonDocument::Parse(nested(engine::JsonText::kMaxDepth + 1), "deep.json", error));
	EXPECT_EQ(error, "deep.json:1:129: nested deeper than 128 levels");
	EXPECT_FALSE(engine::JsonDocument::Parse("{\"a\":\n" + std::string(200000, '{'), "deep.json", error));
	EXPECT_EQ(error, "deep.json:2:128: nested deeper than 128 levels");
	// The escaped quote in the middle must not end the text, or the 1000 braces after it would
	// count as nesting.
	const std::string quoted = "[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]";
	EXPECT_TRUE(engine::JsonDocument::Parse(quoted, "texts.json", error).has_value()) << error;
}

TEST(JsonDocument, WritesNoValueNestedPastTheLimit)
{
	engine::LogCapture log;
	engine::Json deep = engine::Json::array();
	// The empty array is already one level deep, so 128 wraps make 129, one past the limit.
	for(int i = 0; i < engine::JsonText::kMaxDepth; ++i)
		deep = engine::Json::array({std::move(deep)});
	EXPECT_EQ(engine::JsonDocument::Depth(deep), engine::JsonText::kMaxDepth + 1);
	EXPECT_EQ(engine::JsonDocument::Serialise(deep), "");
	EXPECT_TRUE(log.Contains("nested deeper than 128 levels is not written"));
	// One level less is written: 128 opening and 128 closing brackets without spaces, 256
	// characters.
	EXPECT_EQ(engine::JsonDocument::Serialise(deep[0]).size(), 2u * engine::JsonText::kMaxDepth);
}

} // namespace
