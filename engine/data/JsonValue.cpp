/*
 * Every constructor allocates a Json and no operation gives it up, so the pointer can be followed
 * unchecked; copies clone the tree, while moves swap pointers.
 */
#include "engine/data/JsonValue.h"

#include "engine/data/Json.h"

#include <utility>

namespace engine {

JsonValue::JsonValue() : value(std::make_unique<Json>(Json::object())) {}

JsonValue::JsonValue(Json json) : value(std::make_unique<Json>(std::move(json))) {}

JsonValue::JsonValue(const JsonValue &other) : value(std::make_unique<Json>(*other.value)) {}

// The moved-from value is an empty object again, never null.
JsonValue::JsonValue(JsonValue &&other) : value(std::make_unique<Json>(Json::object())) { value.swap(other.value); }

JsonValue &JsonValue::operator=(const JsonValue &other)
{
	*value = *other.value;
	return *this;
}

JsonValue &JsonValue::operator=(JsonValue &&other)
{
	// After the swap, other holds this object's former value, not an empty one.
	value.swap(other.value);
	return *this;
}

// Defined here because unique_ptr needs the complete Json type to delete it.
JsonValue::~JsonValue() = default;

bool JsonValue::operator==(const JsonValue &other) const { return *value == *other.value; }

} // namespace engine
