/*
 * Parses small CSV texts and checks the rows, the line numbers kept for them and the exact error
 * texts. Row and column arguments count from 0 with the header as row 0, while messages count
 * lines and columns from 1. A failed Parse gives no table, and a failed Read call returns false
 * and adds one message to the error list.
 */
#include "engine/data/CsvTable.h"

#include "engine/data/DataErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(CsvTable, ReadsQuotedFieldsLineEndingsAndSkipsEmptyLines)
{
	// The text opens with the three bytes of a UTF-8 byte order mark, which must not end up in the
	// first header name.
	const std::string text = "\xEF\xBB\xBFname,damage,note\r\n"
		"Ak47,12.5,\"fast, loud\"\r\n"
		"\n"
		"Bazoka,40,\"says \"\"boom\"\"\nthen waits\"\n"
		"Bow,,\"\"\n"
		"\r\n\n";
	const std::optional<engine::CsvTable> table = engine::CsvTable::Parse(text, "stats.csv");
	ASSERT_TRUE(table.has_value());
	ASSERT_EQ(table->RowCount(), 4u);
	EXPECT_EQ(table->Row(0), (std::vector<std::string>{"name", "damage", "note"}));
	EXPECT_EQ(table->Field(1, 2), "fast, loud");
	EXPECT_EQ(table->Field(2, 2), "says \"boom\"\nthen waits");
	EXPECT_EQ(table->Row(3), (std::vector<std::string>{"Bow", "", ""}));
	EXPECT_EQ(table->LineOf(1), 2);
	EXPECT_EQ(table->LineOf(2), 4);
	EXPECT_EQ(table->LineOf(3), 6);  // after the line break inside the quoted field
	// A row or column past the end reads as empty text instead of failing.
	EXPECT_EQ(table->Field(9, 0), "");
	EXPECT_EQ(table->Field(1, 9), "");
}

struct CsvErrorCase {
	const char *name;
	const char *text;
	const char *error;
};

class CsvTableError : public ::testing::TestWithParam<CsvErrorCase> {};

TEST_P(CsvTableError, NamesThePathAndLine)
{
	std::string error;
	EXPECT_FALSE(engine::CsvTable::Parse(GetParam().text, "stats.csv", error).has_value());
	EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvTableError, ::testing::Values(
	CsvErrorCase{"Unclosed", "a,b\nc,\"open\nstill open\n", "stats.csv:2: a quoted field is not closed"},
	CsvErrorCase{"TextAfterQuote", "a,b\r\nc,d\r\n\"x\"y,z\r\n", "stats.csv:3: unexpected text after a closing quote"},
	CsvErrorCase{"StrayQuote", "a,b\"c\n", "stats.csv:1: a quote inside an unquoted field"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(CsvTable, NumbersAreLocaleIndependentAndBadOnesNameTheirPlace)
{
	const engine::CsvTable table = *engine::CsvTable::Parse("hp,speed\n 120 ,2.5\nlots,inf\n3000000000,1e3\n", "stats.csv");
	engine::DataErrors errors("stats.csv");
	int64_t hp = 0;
	int32_t small = -1;
	float speed = 0.f;
	EXPECT_TRUE(table.ReadInt64(1, 0, hp, errors));
	EXPECT_EQ(hp, 120);
	EXPECT_TRUE(table.ReadFloat(1, 1, speed, errors));
	EXPECT_EQ(speed, 2.5f);
	EXPECT_TRUE(errors.Empty());

	EXPECT_FALSE(table.ReadInt64(2, 0, hp, errors));
	EXPECT_FALSE(table.ReadFloat(2, 1, speed, errors));
	// 3000000000 is a valid integer but exceeds the int32 maximum of 2147483647, so the message
	// blames the range and not the text.
	EXPECT_FALSE(table.ReadInt32(3, 0, small, errors));
	EXPECT_FALSE(table.ReadFloat(3, 4, speed, errors));
	EXPECT_EQ(hp, 120);
	EXPECT_EQ(speed, 2.5f);
	EXPECT_EQ(small, -1);
	EXPECT_EQ(errors.Messages(), (std::vector<std::string>{
		"stats.csv: line 3, column 1: \"lots\" is not an integer",
		"stats.csv: line 3, column 2: \"inf\" is not a number",
		"stats.csv: line 4, column 1: 3000000000 is out of range",
		"stats.csv: line 4, column 5: the field is missing",
	}));
}

} // namespace
