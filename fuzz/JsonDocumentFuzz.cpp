// Every JSON file the game reads (assets, saves, remote texts) goes through the document
// reader and then the field readers; both must turn any text into values or errors.
#include "FuzzInput.h"

#include "engine/data/DataErrors.h"
#include "engine/data/JsonDocument.h"
#include "engine/data/JsonFields.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// A value the readers accepted, written by the writers and read again, is the same value.
template<class T>
void CheckRoundTrip(const T &value)
{
	engine::Json object = engine::Json::object();
	engine::WriteField(object, "v", value);
	std::string error;
	const auto reread = engine::JsonDocument::Parse(engine::JsonDocument::Serialise(object), "again", error);
	fuzz::Check(reread.has_value(), "a written field parses");
	engine::DataErrors errors("again");
	T again{};
	fuzz::Check(engine::ReadField(*reread, "v", again, errors), "a written field reads back");
	if constexpr(std::is_floating_point_v<T>)
		fuzz::Check(again == value && std::signbit(again) == std::signbit(value), "a number reads back as itself");
	else
		fuzz::Check(again == value, "a field reads back as itself");
}

enum class Small : int32_t { A = 0, B = 1, C = 2 };

struct Pair {
	int32_t a = 0;
	std::string b;
};

bool ReadPair(const engine::Json &object, Pair &out, engine::DataErrors &errors)
{
	bool ok = engine::ReadField(object, "a", out.a, errors);
	return engine::ReadFieldIfPresent(object, "b", out.b, errors) && ok;
}

// Reads every member of every object as each kind of field, as a record loader would
// with a wrong or hostile file.
void ReadEverything(const engine::Json &value, engine::DataErrors &errors, int depth)
{
	if(depth > 64)
		return;
	if(value.is_array())
	{
		for(const engine::Json &item : value)
			ReadEverything(item, errors, depth + 1);
		return;
	}
	if(!value.is_object())
		return;
	for(const auto &[key, member] : value.items())
	{
		int32_t i32 = 0;
		int64_t i64 = 0;
		float f = 0.f;
		double d = 0.0;
		bool b = false;
		std::string s;
		Small e = Small::A;
		std::vector<int32_t> ints;
		std::vector<float> floats;
		std::vector<std::string> texts;
		Pair pair;
		std::vector<Pair> pairs;
		if(engine::ReadField(value, key, i32, errors))
			CheckRoundTrip(i32);
		if(engine::ReadField(value, key, i64, errors))
			CheckRoundTrip(i64);
		if(engine::ReadField(value, key, f, errors))
			CheckRoundTrip(f);
		if(engine::ReadField(value, key, d, errors))
			CheckRoundTrip(d);
		if(engine::ReadField(value, key, b, errors))
			CheckRoundTrip(b);
		if(engine::ReadField(value, key, s, errors))
			CheckRoundTrip(s);
		if(engine::ReadEnumField(value, key, e, errors, Small::A, Small::C))
			CheckRoundTrip(e);
		if(engine::ReadField(value, key, ints, errors))
			CheckRoundTrip(ints);
		if(engine::ReadField(value, key, floats, errors))
			CheckRoundTrip(floats);
		if(engine::ReadField(value, key, texts, errors))
			CheckRoundTrip(texts);
		engine::ReadField(value, key, pair, errors, ReadPair);
		engine::ReadField(value, key, pairs, errors, ReadPair);

		// What was read must write back without trouble.
		engine::Json copy = engine::Json::object();
		engine::WriteField(copy, "i32", i32);
		engine::WriteField(copy, "f", f);
		engine::WriteField(copy, "d", d);
		engine::WriteField(copy, "s", s);
		engine::WriteField(copy, "e", e);
		engine::WriteField(copy, "floats", floats);
		(void)engine::JsonDocument::Serialise(copy);
		ReadEverything(member, errors, depth + 1);
	}
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	fuzz::QuietLog();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string error;
	const auto document = engine::JsonDocument::Parse(fuzz::AsText(data, size), "fuzz.json", error);
	if(!document)
		return 0;
	engine::DataErrors errors("fuzz.json");
	ReadEverything(*document, errors, 0);
	for(int indent : {-1, 1})
	{
		const auto reread = engine::JsonDocument::Parse(engine::JsonDocument::Serialise(*document, indent), "again", error);
		fuzz::Check(reread.has_value() && *reread == *document, "a written document reads back as itself");
	}
	return 0;
}
