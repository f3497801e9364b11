/*
 * Converts between JSON values and plain C++ values, reporting what does not fit. The integer
 * overloads share ReadInteger and the floating-point ones ReadNumber, each adding the limits of
 * its own type; an output is written only once its value has passed. FindField and PrepareObject
 * are the steps that the field templates take before reading or writing a key.
 */
#include "engine/data/JsonFields.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <cmath>

namespace engine {

namespace {

// Integers are also taken from a float with no fraction (5.0 in a hand-written file).
bool ReadInteger(const Json &value, int64_t minValue, int64_t maxValue, int64_t &out, DataErrors &errors)
{
	// Has to come first, because the library also calls an unsigned value an integer, and one
	// above the int64 range would turn negative when read as signed. The lower bound needs no test
	// here, as the callers pass negative ones.
	if(value.is_number_unsigned())
	{
		const uint64_t raw = value.get<uint64_t>();
		if(raw > static_cast<uint64_t>(maxValue))
		{
			errors.Report("value " + std::to_string(raw) + " is out of range");
			return false;
		}
		out = static_cast<int64_t>(raw);
		return true;
	}
	int64_t raw = 0;
	if(value.is_number_integer())
		raw = value.get<int64_t>();
	else if(value.is_number_float())
	{
		// 5.0 passes and 5.5 does not. The bounds are checked before the conversion, which could
		// not represent a value outside them; -2^63 itself is exact and allowed.
		const double d = value.get<double>();
		// 2^63 is the first double past the int64 range.
		if(!std::isfinite(d) || std::trunc(d) != d || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
		{
			errors.Report("expected an integer, found " + value.dump());
			return false;
		}
		raw = TruncToInt64(d);
	}
	else
	{
		errors.Report(std::string("expected an integer, found ") + value.type_name());
		return false;
	}
	if(raw < minValue || raw > maxValue)
	{
		errors.Report("value " + std::to_string(raw) + " is out of range");
		return false;
	}
	out = raw;
	return true;
}

bool ReadNumber(const Json &value, double &out, DataErrors &errors)
{
	if(!value.is_number())
	{
		errors.Report(std::string("expected a number, found ") + value.type_name());
		return false;
	}
	// Integers are taken as well and converted; beyond 2^53 they may be rounded.
	out = value.get<double>();
	return true;
}

Json FiniteOrZero(double value)
{
	// JSON has no notation for infinity or NaN. The library would write null, which ReadNumber
	// refuses when the record is read back.
	if(std::isfinite(value))
		return Json(value);
	Log::Warning("JSON writer: a non-finite number was written as 0");
	return Json(0);
}

} // namespace

bool ReadValue(const Json &value, int32_t &out, DataErrors &errors)
{
	int64_t raw = 0;
	if(!ReadInteger(value, INT32_MIN, INT32_MAX, raw, errors))
		return false;
	out = static_cast<int32_t>(raw);
	return true;
}

bool ReadValue(const Json &value, int64_t &out, DataErrors &errors)
{
	// out can be passed straight on, since ReadInteger assigns it only on success.
	return ReadInteger(value, INT64_MIN, INT64_MAX, out, errors);
}

bool ReadValue(const Json &value, float &out, DataErrors &errors)
{
	double raw = 0;
	if(!ReadNumber(value, raw, errors))
		return false;
	// Checked while still a double: 1e39 is a valid double but too large for a float, and
	// narrowing it would be undefined.
	if(!std::isfinite(raw) || std::fabs(raw) > static_cast<double>(std::numeric_limits<float>::max()))
	{
		errors.Report("value " + value.dump() + " is out of range");
		return false;
	}
	out = static_cast<float>(raw);
	return true;
}

bool ReadValue(const Json &value, double &out, DataErrors &errors)
{
	return ReadNumber(value, out, errors);
}

bool ReadValue(const Json &value, bool &out, DataErrors &errors)
{
	// Numbers are not taken for booleans, so 0 and 1 are reported.
	if(!value.is_boolean())
	{
		errors.Report(std::string("expected true or false, found ") + value.type_name());
		return false;
	}
	out = value.get<bool>();
	return true;
}

bool ReadValue(const Json &value, std::string &out, DataErrors &errors)
{
	if(!value.is_string())
	{
		errors.Report(std::string("expected a text, found ") + value.type_name());
		return false;
	}
	out = value.get<std::string>();
	return true;
}

// The result points into object and holds only while that object lives and is not changed. With
// required false just a missing key goes unreported; a value that is not an object is still
// reported, and a key holding null counts as found.
const Json *FindField(const Json &object, std::string_view key, DataErrors &errors, bool required)
{
	if(!object.is_object())
	{
		errors.Report(std::string("expected an object holding \"") + std::string(key) + "\", found " + object.type_name());
		return nullptr;
	}
	const auto it = object.find(key);
	if(it == object.end())
	{
		if(required)
			errors.Report("missing field \"" + std::string(key) + "\"");
		return nullptr;
	}
	return &*it;
}

Json ToJsonValue(int32_t value) { return Json(value); }
Json ToJsonValue(int64_t value) { return Json(value); }
Json ToJsonValue(bool value) { return Json(value); }
Json ToJsonValue(std::string_view value) { return Json(std::string(value)); }
Json ToJsonValue(double value) { return FiniteOrZero(value); }

Json ToJsonValue(float value)
{
	// Widening 0.1f gives 0.10000000149011612; going through the shortest float text
	// gives the double 0.1, which reads back as the same float.
	if(!std::isfinite(value))
		return FiniteOrZero(value);
	// If the text does not parse back, the plainly widened value is written instead.
	return Json(ParseDouble(FormatShortest(value)).value_or(static_cast<double>(value)));
}

bool PrepareObject(Json &object, std::string_view key)
{
	// A default-constructed Json is null, so a writer can start from one without making it an
	// object first.
	if(object.is_null())
		object = Json::object();
	if(object.is_object())
		return true;
	// The existing value is left as it is, and false tells WriteField to skip the field; the key
	// serves only this message.
	Log::Error(std::string("JSON writer: cannot write \"") + std::string(key) + "\" into a " + object.type_name());
	return false;
}

} // namespace engine
