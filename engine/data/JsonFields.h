#pragma once

#include "engine/data/DataErrors.h"
#include "engine/data/Json.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Field readers and writers for records kept as JSON (saves, asset files).
//
// Readers never throw. A missing field, a value of the wrong type or one out of range is
// reported once through DataErrors (with the field path) and leaves the output as it was,
// so a record keeps its defaults for whatever it cannot read. Nested records and arrays
// of records are read by a reader callback `bool(const Json &, T &, DataErrors &)`.
//
// Writers put fields into an object in call order; called in declaration order, the
// text follows the declaration. Floats are written in their shortest form (0.1f as 0.1).
namespace engine {

bool ReadValue(const Json &value, int32_t &out, DataErrors &errors);
bool ReadValue(const Json &value, int64_t &out, DataErrors &errors);
bool ReadValue(const Json &value, float &out, DataErrors &errors);
bool ReadValue(const Json &value, double &out, DataErrors &errors);
bool ReadValue(const Json &value, bool &out, DataErrors &errors);
bool ReadValue(const Json &value, std::string &out, DataErrors &errors);

// Enumerations are stored as their number; any value of the underlying type is taken
// (ReadEnumField checks a range).
template<class E>
	requires std::is_enum_v<E>
bool ReadValue(const Json &value, E &out, DataErrors &errors)
{
	using Underlying = std::underlying_type_t<E>;
	int64_t raw = 0;
	if(!ReadValue(value, raw, errors))
		return false;
	if(raw < static_cast<int64_t>(std::numeric_limits<Underlying>::min())
		|| raw > static_cast<int64_t>(std::numeric_limits<Underlying>::max()))
	{
		errors.Report("value " + std::to_string(raw) + " is out of range");
		return false;
	}
	out = static_cast<E>(static_cast<Underlying>(raw));
	return true;
}

// A nested record, read by the callback into out.
template<class T, class Reader>
	requires std::invocable<Reader &, const Json &, T &, DataErrors &>
bool ReadValue(const Json &value, T &out, DataErrors &errors, Reader &&reader)
{
	if(!value.is_object())
	{
		errors.Report("expected an object");
		return false;
	}
	return reader(value, out, errors);
}

// An array is taken whole or not at all: one bad element leaves out unchanged.
template<class T, class... Reader>
bool ReadValue(const Json &value, std::vector<T> &out, DataErrors &errors, Reader &&...reader)
{
	if(!value.is_array())
	{
		errors.Report("expected an array");
		return false;
	}
	std::vector<T> items(value.size());
	for(size_t i = 0; i < items.size(); ++i)
	{
		DataErrors::Scope scope(errors, i);
		if(!ReadValue(value[i], items[i], errors, reader...))
			return false;
	}
	out = std::move(items);
	return true;
}

// The field's value, or null after reporting (a missing field is reported only when required).
const Json *FindField(const Json &object, std::string_view key, DataErrors &errors, bool required);

namespace detail {
template<class T, class... Reader>
bool ReadFieldOf(const Json &object, std::string_view key, bool required, T &out, DataErrors &errors, Reader &&...reader)
{
	const Json *value = FindField(object, key, errors, required);
	if(!value)
		return false;
	DataErrors::Scope scope(errors, key);
	return ReadValue(*value, out, errors, std::forward<Reader>(reader)...);
}
} // namespace detail

template<class T, class... Reader>
bool ReadField(const Json &object, std::string_view key, T &out, DataErrors &errors, Reader &&...reader)
{
	return detail::ReadFieldOf(object, key, true, out, errors, std::forward<Reader>(reader)...);
}

// The same, but a missing field is not a problem (fields added in a later version).
template<class T, class... Reader>
bool ReadFieldIfPresent(const Json &object, std::string_view key, T &out, DataErrors &errors, Reader &&...reader)
{
	return detail::ReadFieldOf(object, key, false, out, errors, std::forward<Reader>(reader)...);
}

// An enumeration whose stored number must lie in [first, last].
template<class E>
	requires std::is_enum_v<E>
bool ReadEnumField(const Json &object, std::string_view key, E &out, DataErrors &errors, E first, E last)
{
	E read = out;
	if(!ReadField(object, key, read, errors))
		return false;
	if(read < first || read > last)
	{
		DataErrors::Scope scope(errors, key);
		errors.Report("value " + std::to_string(static_cast<int64_t>(read)) + " is not one of the known values");
		return false;
	}
	out = read;
	return true;
}

Json ToJsonValue(int32_t value);
Json ToJsonValue(int64_t value);
Json ToJsonValue(float value);   // shortest text; a non-finite value is written as 0 (logged)
Json ToJsonValue(double value);  // a non-finite value is written as 0 (logged)
Json ToJsonValue(bool value);
Json ToJsonValue(std::string_view value);
inline Json ToJsonValue(const std::string &value) { return ToJsonValue(std::string_view(value)); }
inline Json ToJsonValue(const char *value) { return ToJsonValue(std::string_view(value)); }

template<class E>
	requires std::is_enum_v<E>
Json ToJsonValue(E value)
{
	return ToJsonValue(static_cast<int64_t>(value));
}

template<class T>
Json ToJsonValue(const std::vector<T> &values)
{
	Json array = Json::array();
	for(const T &value : values)
		array.push_back(ToJsonValue(value));
	return array;
}

// Returns false (logged) when object is neither an object nor null; null becomes an object.
bool PrepareObject(Json &object, std::string_view key);

template<class T>
void WriteField(Json &object, std::string_view key, const T &value)
{
	if(PrepareObject(object, key))
		object[std::string(key)] = ToJsonValue(value);
}

// A nested record, written by the callback `void(Json &, const T &)` into a fresh object.
template<class T, class Writer>
	requires std::invocable<Writer &, Json &, const T &>
void WriteField(Json &object, std::string_view key, const T &value, Writer &&writer)
{
	if(!PrepareObject(object, key))
		return;
	Json child = Json::object();
	writer(child, value);
	object[std::string(key)] = std::move(child);
}

// An array of records, each written by the callback into a fresh object.
template<class T, class Writer>
	requires std::invocable<Writer &, Json &, const T &>
void WriteField(Json &object, std::string_view key, const std::vector<T> &values, Writer &&writer)
{
	if(!PrepareObject(object, key))
		return;
	Json array = Json::array();
	for(const T &value : values)
	{
		Json child = Json::object();
		writer(child, value);
		array.push_back(std::move(child));
	}
	object[std::string(key)] = std::move(array);
}

} // namespace engine
