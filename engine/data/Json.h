#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// The JSON value type of the engine: objects keep their keys in insertion order, so a
// record written field by field reads back in declaration order.
using Json = nlohmann::ordered_json;

} // namespace engine
