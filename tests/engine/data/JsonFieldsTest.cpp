/*
 * Moves a sample record between C++ and JSON through the field readers and writers and checks the
 * values, the text and the error messages. ReadWeapon and WriteWeapon go through the fields one by
 * one, handing over ReadBonus and WriteBonus for the nested records. A reader that fails returns
 * false, leaves its target untouched and adds to a DataErrors that carries the document name, so
 * one pass can report several faults.
 */
#include "engine/data/JsonFields.h"

#include "engine/data/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Json;

// The values skip 2, and the readers below are given only the first and last as bounds, so 7 is
// refused for lying above 3.
enum class Kind : int32_t { Pistol = 0, Ak47 = 1, Archer = 3 };

struct Bonus {
	int32_t hp = 0;
};

// Each default differs from the value the round trip test writes, so a field that is not read back
// shows up as a mismatch.
struct Weapon {
	std::string name = "none";
	int32_t level = 1;
	double damage = 1.0;
	int64_t coins = 0;
	bool owned = false;
	Kind kind = Kind::Pistol;
	float speed = 1.f;
	std::vector<int32_t> upgrades;
	Bonus bonus;
	std::vector<Bonus> waves;
};

// Serves both as the reader of the single bonus and as the reader of each element of waves. It
// names only hp; the outer path, as in waves[1].hp, is added around it.
bool ReadBonus(const Json &json, Bonus &out, engine::DataErrors &errors)
{
	return engine::ReadField(json, "hp", out.hp, errors);
}

void WriteBonus(Json &json, const Bonus &bonus) { engine::WriteField(json, "hp", bonus.hp); }

// The results are not checked, so a bad field does not stop the ones after it; the caller looks at
// errors instead.
void ReadWeapon(const Json &json, Weapon &out, engine::DataErrors &errors)
{
	engine::ReadField(json, "name", out.name, errors);
	engine::ReadField(json, "level", out.level, errors);
	engine::ReadField(json, "damage", out.damage, errors);
	engine::ReadField(json, "coins", out.coins, errors);
	engine::ReadField(json, "owned", out.owned, errors);
	engine::ReadEnumField(json, "kind", out.kind, errors, Kind::Pistol, Kind::Archer);
	engine::ReadField(json, "speed", out.speed, errors);
	engine::ReadField(json, "upgrades", out.upgrades, errors);
	engine::ReadField(json, "bonus", out.bonus, errors, ReadBonus);
	engine::ReadField(json, "waves", out.waves, errors, ReadBonus);
}

// The order of these calls is the order of the keys in the text, which the round trip test
// compares as a whole, so moving a line changes the output.
Json WriteWeapon(const Weapon &weapon)
{
	Json json;
	engine::WriteField(json, "name", weapon.name);
	engine::WriteField(json, "level", weapon.level);
	engine::WriteField(json, "damage", weapon.damage);
	engine::WriteField(json, "coins", weapon.coins);
	engine::WriteField(json, "owned", weapon.owned);
	engine::WriteField(json, "kind", weapon.kind);
	engine::WriteField(json, "speed", weapon.speed);
	engine::WriteField(json, "upgrades", weapon.upgrades);
	engine::WriteField(json, "bonus", weapon.bonus, WriteBonus);
	engine::WriteField(json, "waves", weapon.waves, WriteBonus);
	return json;
}

TEST(JsonFields, WritesInDeclarationOrderAndReadsEveryTypeBack)
{
	Weapon weapon;
	weapon.name = "Ak47";
	weapon.level = -3;
	weapon.damage = 12.5;
	weapon.coins = 9'007'199'254'740'993;  // not representable as a double
	weapon.owned = true;
	weapon.kind = Kind::Ak47;
	weapon.speed = 0.1f;
	weapon.upgrades = {1, 2, 3};
	weapon.bonus.hp = 5;
	weapon.waves = {{1}, {2}};

	const std::string text = engine::JsonDocument::Serialise(WriteWeapon(weapon));
	// The enum is written as its number, and 0.1f as the short 0.1 and not as the longer decimal
	// of its double value, which still reads back as the same float.
	EXPECT_EQ(text, R"({"name":"Ak47","level":-3,"damage":12.5,"coins":9007199254740993,"owned":true,"kind":1,)"
		R"("speed":0.1,"upgrades":[1,2,3],"bonus":{"hp":5},"waves":[{"hp":1},{"hp":2}]})");

	engine::DataErrors errors("weapon.json");
	Weapon read;
	ReadWeapon(*engine::JsonDocument::Parse(text, "weapon.json"), read, errors);
	EXPECT_TRUE(errors.Empty());
	EXPECT_EQ(read.name, "Ak47");
	EXPECT_EQ(read.level, -3);
	EXPECT_EQ(read.damage, 12.5);
	EXPECT_EQ(read.coins, 9'007'199'254'740'993);
	EXPECT_TRUE(read.owned);
	EXPECT_EQ(read.kind, Kind::Ak47);
	EXPECT_EQ(read.speed, 0.1f);
	EXPECT_EQ(read.upgrades, (std::vector<int32_t>{1, 2, 3}));
	EXPECT_EQ(read.bonus.hp, 5);
	ASSERT_EQ(read.waves.size(), 2u);
	EXPECT_EQ(read.waves[1].hp, 2);
}

struct BadFieldCase {
	const char *name;
	const char *json;
	const char *message;  // the one line reported, path included
};

class JsonFieldsBadValue : public ::testing::TestWithParam<BadFieldCase> {};

// Every bad value is reported once with its path and leaves the whole record at its defaults.
TEST_P(JsonFieldsBadValue, ReportsThePathAndKeepsTheDefault)
{
	const BadFieldCase &c = GetParam();
	engine::LogCapture log;
	engine::DataErrors errors("weapon.json");
	Weapon read;
	// Non-default contents tell a list that was left alone from one that was cleared, which
	// starting empty could not.
	read.upgrades = {9};
	read.waves = {{7}};
	const std::optional<Json> json = engine::JsonDocument::Parse(c.json, "weapon.json");
	ASSERT_TRUE(json.has_value());
	// Only the fields present in the case are read; the rest would report "missing".
	for(const auto &[key, value] : json->items())
	{
		if(key == "level")
			engine::ReadField(*json, key, read.level, errors);
		else if(key == "speed")
			engine::ReadField(*json, key, read.speed, errors);
		else if(key == "owned")
			engine::ReadField(*json, key, read.owned, errors);
		else if(key == "kind")
			engine::ReadEnumField(*json, key, read.kind, errors, Kind::Pistol, Kind::Archer);
		else if(key == "upgrades")
			engine::ReadField(*json, key, read.upgrades, errors);
		else if(key == "bonus")
			engine::ReadField(*json, key, read.bonus, errors, ReadBonus);
		else if(key == "waves")
			engine::ReadField(*json, key, read.waves, errors, ReadBonus);
		else if(key == "name")
			engine::ReadField(*json, key, read.name, errors);
	}
	ASSERT_EQ(errors.Messages().size(), 1u);
	EXPECT_EQ(errors.Messages()[0], c.message);
	EXPECT_TRUE(log.Contains(c.message));
	const Weapon defaults;
	EXPECT_EQ(read.level, defaults.level);
	EXPECT_EQ(read.speed, defaults.speed);
	EXPECT_EQ(read.owned, defaults.owned);
	EXPECT_EQ(read.kind, defaults.kind);
	EXPECT_EQ(read.name, defaults.name);
	EXPECT_EQ(read.upgrades, std::vector<int32_t>{9});
	EXPECT_EQ(read.bonus.hp, 0);
	// In the NestedInArray case the first element reads fine but the second fails, and the list
	// then keeps its old 7 and takes nothing from the new one.
	ASSERT_EQ(read.waves.size(), 1u);
	EXPECT_EQ(read.waves[0].hp, 7);
}

// The overflow cases sit past the limits: 2147483648 is one more than an int32 holds, and 1e39 is
// above the float maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Cases, JsonFieldsBadValue, ::testing::Values(
	BadFieldCase{"TextForInteger", R"({"level":"3"})", "weapon.json: level: expected an integer, found string"},
	BadFieldCase{"FractionForInteger", R"({"level":3.5})", "weapon.json: level: expected an integer, found 3.5"},
	BadFieldCase{"Int32Overflow", R"({"level":2147483648})", "weapon.json: level: value 2147483648 is out of range"},
	BadFieldCase{"FloatOverflow", R"({"speed":1e39})", "weapon.json: speed: value 1e+39 is out of range"},
	BadFieldCase{"NumberForBool", R"({"owned":1})", "weapon.json: owned: expected true or false, found number"},
	BadFieldCase{"NullForText", R"({"name":null})", "weapon.json: name: expected a text, found null"},
	BadFieldCase{"UnknownEnum", R"({"kind":7})", "weapon.json: kind: value 7 is not one of the known values"},
	BadFieldCase{"OneBadElement", R"({"upgrades":[1,true,3]})", "weapon.json: upgrades[1]: expected an integer, found boolean"},
	BadFieldCase{"NotAnArray", R"({"upgrades":{}})", "weapon.json: upgrades: expected an array"},
	BadFieldCase{"NestedMissing", R"({"bonus":{}})", "weapon.json: bonus: missing field \"hp\""},
	BadFieldCase{"NestedInArray", R"({"waves":[{"hp":1},{"hp":"x"}]})", "weapon.json: waves[1].hp: expected an integer, found string"},
	BadFieldCase{"RecordNotObject", R"({"bonus":[]})", "weapon.json: bonus: expected an object"}),
	[](const auto &info) { return std::string(info.param.name); });

TEST(JsonFields, MissingFieldsAreReportedOnlyWhenRequired)
{
	const Json empty = Json::object();
	engine::DataErrors errors("save");
	int32_t value = 4;
	// False here means only that nothing was read; the empty error list is what tells an absent
	// optional field from a bad one.
	EXPECT_FALSE(engine::ReadFieldIfPresent(empty, "added", value, errors));
	EXPECT_TRUE(errors.Empty());
	EXPECT_FALSE(engine::ReadField(empty, "added", value, errors));
	ASSERT_EQ(errors.Messages().size(), 1u);
	EXPECT_EQ(errors.Messages()[0], "save: missing field \"added\"");
	EXPECT_EQ(value, 4);

	// Not an object at all: reported, not thrown.
	const Json array = Json::array();
	EXPECT_FALSE(engine::ReadField(array, "added", value, errors));
	EXPECT_EQ(errors.Messages().size(), 2u);
}

TEST(JsonFields, IntegersAcceptWholeFloatsAndTheFullInt64Range)
{
	engine::DataErrors errors("x");
	// 5.0 has no fraction and so counts as an integer. b is the lowest int64, and c is one above
	// the highest.
	const Json json = *engine::JsonDocument::Parse(R"({"a":5.0,"b":-9223372036854775808,"c":9223372036854775808})", "x");
	int32_t a = 0;
	int64_t b = 0, c = 1;
	EXPECT_TRUE(engine::ReadField(json, "a", a, errors));
	EXPECT_EQ(a, 5);
	EXPECT_TRUE(engine::ReadField(json, "b", b, errors));
	EXPECT_EQ(b, INT64_MIN);
	EXPECT_FALSE(engine::ReadField(json, "c", c, errors));
	EXPECT_EQ(c, 1);
}

TEST(JsonFields, WritersNeverThrow)
{
	engine::LogCapture log;
	// A text cannot hold fields, so the write is dropped with a log line and the value stays as it
	// was.
	Json text = "not an object";
	engine::WriteField(text, "a", 1);
	EXPECT_EQ(text, "not an object");
	EXPECT_TRUE(log.Contains("cannot write \"a\""));

	Json json;
	engine::WriteField(json, "nan", std::numeric_limits<float>::quiet_NaN());
	engine::WriteField(json, "bad", std::string("\xff\xfe"));
	// JSON has no form for NaN, so 0 is stored in its place.
	EXPECT_EQ(json["nan"], 0);
	// Neither byte is valid UTF-8, and each one comes out as U+FFFD, the bytes EF BF BD.
	EXPECT_EQ(engine::JsonDocument::Serialise(json), "{\"nan\":0,\"bad\":\"\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

} // namespace
