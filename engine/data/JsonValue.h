#pragma once

#include "engine/data/JsonFwd.h"

#include <memory>

namespace engine {

// A JSON value kept by pointer and copied deeply: lets a record or a service keep JSON as
// a member while its header needs only the JSON declaration (JsonFwd.h). Starts as an
// empty object; read and change it through * and ->.
class JsonValue {
public:
	JsonValue();
	JsonValue(Json value);
	JsonValue(const JsonValue &other);
	JsonValue(JsonValue &&other);
	JsonValue &operator=(const JsonValue &other);
	JsonValue &operator=(JsonValue &&other);
	~JsonValue();

	Json &operator*() { return *value; }
	const Json &operator*() const { return *value; }
	Json *operator->() { return value.get(); }
	const Json *operator->() const { return value.get(); }
	bool operator==(const JsonValue &other) const;

private:
	std::unique_ptr<Json> value; // never null
};

} // namespace engine
