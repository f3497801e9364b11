/*
 * Checks how pool configuration text turns into pool records and error lines. The tests hand JSON
 * text to Parse or a path to ReadFile and inspect the two lists in the result, pools and errors. A
 * bad record does not spoil the rest, so the parameterised cases put one faulty record ahead of a
 * good one and expect one exact error line plus the surviving records. The last tests cover text
 * that is unusable as a whole, a file that cannot be read, and the real pool.json.
 */
#include "game/framework/PoolConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::NamePrefabPool;
using game::PoolConfig;

TEST(PoolConfig, ReadsRecordsWithDefaults)
{
	const auto result = PoolConfig::Parse(R"({"pools": [
		{"kind": "ZombieNormal", "template": "Templates/ZombieNormal", "countStartSpawn": 10},
		{"kind": "Blood0", "template": "Templates/Blood0", "name": "splash"}
	]})", "pool.json");
	EXPECT_TRUE(result.errors.empty());
	ASSERT_EQ(result.pools.size(), 2u);
	EXPECT_EQ(result.pools[0].kind, NamePrefabPool::ZombieNormal);
	// A record without "name" takes the text of its kind, while the second record's own "splash"
	// wins over "Blood0".
	EXPECT_EQ(result.pools[0].name, "ZombieNormal");
	EXPECT_EQ(result.pools[0].countStartSpawn, 10);
	EXPECT_EQ(result.pools[1].name, "splash");
	EXPECT_EQ(result.pools[1].countStartSpawn, 0);
}

struct BadCase {
	const char *name;
	const char *record;
	const char *error;   // the whole expected line
	size_t kept;         // records kept of the two in the file (the good one follows)
};

class PoolConfigErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(PoolConfigErrors, NameTheFileAndThePathAndKeepTheGoodRecords)
{
	const BadCase &c = GetParam();
	// The record under test sits at index 0 and the good one at index 1, so the expected paths
	// start with /pools/0. ListedTwice is the exception: its first record is also Dynamite, so the
	// duplicate is found at /pools/1 and the first one is kept.
	const std::string text = std::string(R"({"pools": [)") + c.record +
		R"(, {"kind": "Dynamite", "template": "Templates/Dynamite", "countStartSpawn": 1}]})";
	const auto result = PoolConfig::Parse(text, "pool.json");
	ASSERT_EQ(result.errors.size(), 1u);
	EXPECT_EQ(result.errors[0], c.error);
	EXPECT_EQ(result.pools.size(), c.kept);
	EXPECT_EQ(result.pools.back().kind, NamePrefabPool::Dynamite);
}

// The first element of each case becomes the test's name, so it must be unique and made of letters
// and digits. 1001 is the smallest count above the limit, and 99999999999 does not fit in 32 bits,
// so the limit has to be checked before the number is narrowed. An unknown key is the one error
// here that costs no record, hence 2.
INSTANTIATE_TEST_SUITE_P(Records, PoolConfigErrors, ::testing::Values(
	BadCase{"UnknownKind", R"({"kind": "Zombie", "template": "T"})", "pool.json: /pools/0/kind: unknown kind \"Zombie\"", 1},
	BadCase{"NoneIsNoKind", R"({"kind": "None", "template": "T"})", "pool.json: /pools/0/kind: unknown kind \"None\"", 1},
	BadCase{"MissingKind", R"({"template": "T"})", "pool.json: /pools/0/kind: missing kind", 1},
	BadCase{"MissingTemplate", R"({"kind": "Blood"})", "pool.json: /pools/0/template: missing template path", 1},
	BadCase{"EmptyTemplate", R"({"kind": "Blood", "template": ""})", "pool.json: /pools/0/template: missing template path", 1},
	BadCase{"NegativeCount", R"({"kind": "Blood", "template": "T", "countStartSpawn": -1})",
		"pool.json: /pools/0/countStartSpawn: negative count", 1},
	BadCase{"FractionalCount", R"({"kind": "Blood", "template": "T", "countStartSpawn": 2.5})",
		"pool.json: /pools/0/countStartSpawn: expected an integer", 1},
	BadCase{"MoreThanTheLimit", R"({"kind": "Blood", "template": "T", "countStartSpawn": 1001})",
		"pool.json: /pools/0/countStartSpawn: 1001 is above the limit of 1000", 1},
	BadCase{"HugeCount", R"({"kind": "Blood", "template": "T", "countStartSpawn": 99999999999})",
		"pool.json: /pools/0/countStartSpawn: 99999999999 is above the limit of 1000", 1},
	BadCase{"NotAnObject", R"(3)", "pool.json: /pools/0: expected an object", 1},
	BadCase{"ListedTwice", R"({"kind": "Dynamite", "template": "T"})",
		"pool.json: /pools/1/kind: kind \"Dynamite\" listed twice", 1},
	BadCase{"MisspeltKeyIsReportedButTheRecordKept", R"({"kind": "Blood", "template": "T", "countStartspawn": 3})",
		"pool.json: /pools/0/countStartspawn: unknown key", 2}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(PoolConfig, UnreadableFilesGiveNoRecords)
{
	// Broken JSON has no usable path and is reported at the root, whereas a readable object
	// without a "pools" array is reported at /pools.
	EXPECT_EQ(PoolConfig::Parse("{\"pools\": [", "pool.json").errors,
		std::vector<std::string>{"pool.json: /: not valid JSON"});
	EXPECT_EQ(PoolConfig::Parse("{\"pool\": []}", "pool.json").errors,
		std::vector<std::string>{"pool.json: /pools: expected an array"});
	const auto missing = PoolConfig::ReadFile("no/such/pool.json");
	EXPECT_FALSE(missing.readable);
	EXPECT_EQ(missing.errors.size(), 1u);
}

TEST(PoolConfig, TheShippedFileConfiguresEveryKind)
{
	const auto result = PoolConfig::ReadFile("pool.json");
	EXPECT_TRUE(result.errors.empty()) << (result.errors.empty() ? "" : result.errors[0]);
	// The count is pinned, so adding or removing a record in the file means changing this number
	// too.
	EXPECT_EQ(result.pools.size(), 178u);
}

} // namespace
