#pragma once

#include "engine/data/DataErrors.h"
#include "engine/data/Json.h"
#include "engine/data/JsonFields.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// How a record takes its fields from a JSON object.
enum class RecordReadMode {
	Tolerant,   // the saved progress: a missing key keeps its value, a bad one keeps it too (logged)
	Overlay,    // remote texts: a missing key keeps its value, a bad one fails the whole read
	Complete,   // authored defaults: every key must be present and readable
};

struct FieldProbe {
	template<class V>
	void operator()(std::string_view, V &) const {}
};

// A record that names its fields once, in declaration order:
//   template<class Self, class Visit> static void Fields(Self &self, Visit &&visit)
//   { visit("Coin", self.Coin); visit("Diamond", self.Diamond); }
template<class T>
concept FieldRecord = requires(T &record) { T::Fields(record, FieldProbe{}); };

// Turns field records into JSON objects keyed by field name in declaration order, and
// reads them back under one of the read modes. Fields may be numbers, bools, texts,
// other field records and vectors of any of these. Never throws; every problem is
// reported through DataErrors with the key path.
class RecordFields {
public:
	template<FieldRecord T>
	static engine::Json ToJson(const T &record)
	{
		engine::Json object = engine::Json::object();
		T::Fields(record, [&object](std::string_view key, const auto &field) {
			object[std::string(key)] = ValueToJson(field);
		});
		return object;
	}

	// False when the read failed under its mode (never for Tolerant, except for a value
	// that is not an object). What was read before a failure may already be in record,
	// so callers read into a copy.
	template<FieldRecord T>
	static bool Read(const engine::Json &object, T &record, engine::DataErrors &errors, RecordReadMode mode)
	{
		if(!object.is_object())
		{
			errors.Report(std::string("expected an object, found ") + object.type_name());
			return false;
		}
		bool ok = true;
		T::Fields(record, [&](std::string_view key, auto &field) {
			if(!ok)
				return;
			const auto it = object.find(key);
			if(it == object.end())
			{
				if(mode == RecordReadMode::Complete)
				{
					errors.Report("missing field \"" + std::string(key) + "\"");
					ok = false;
				}
				return;
			}
			engine::DataErrors::Scope scope(errors, key);
			auto value = field;
			if(ReadValue(*it, value, errors, mode))
				field = std::move(value);
			else if(mode != RecordReadMode::Tolerant)
				ok = false;
		});
		return ok;
	}

private:
	template<class V>
	struct IsVector : std::false_type {};
	template<class V, class A>
	struct IsVector<std::vector<V, A>> : std::true_type {};

	template<class V>
	static engine::Json ValueToJson(const V &value)
	{
		if constexpr(FieldRecord<V>)
			return ToJson(value);
		else if constexpr(IsVector<V>::value)
		{
			engine::Json array = engine::Json::array();
			for(const auto &item : value)
				array.push_back(ValueToJson(item));
			return array;
		}
		else
			return engine::ToJsonValue(value);
	}

	// One value read strictly: a nested record keeps the values of keys it lacks (all keys
	// are required under Complete) and any bad value inside fails the whole value.
	template<class V>
	static bool ReadValue(const engine::Json &json, V &out, engine::DataErrors &errors, RecordReadMode mode)
	{
		if constexpr(FieldRecord<V>)
			return Read(json, out, errors, mode == RecordReadMode::Complete ? mode : RecordReadMode::Overlay);
		else if constexpr(IsVector<V>::value)
		{
			if(!json.is_array())
			{
				errors.Report(std::string("expected an array, found ") + json.type_name());
				return false;
			}
			V items;
			items.reserve(json.size());
			for(size_t i = 0; i < json.size(); ++i)
			{
				engine::DataErrors::Scope scope(errors, i);
				typename V::value_type item{};
				if(!ReadValue(json[i], item, errors, mode))
					return false;
				items.push_back(std::move(item));
			}
			out = std::move(items);
			return true;
		}
		else
			return engine::ReadValue(json, out, errors);
	}
};

} // namespace game
