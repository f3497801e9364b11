#pragma once

#include "engine/data/JsonFwd.h"

#include <nlohmann/json.hpp>

namespace engine {

// The JSON value type of the engine (declared in JsonFwd.h, for headers): objects keep
// their keys in insertion order, so a record written field by field reads back in
// declaration order. Including this header costs a large part of a translation unit's
// compile time: only .cpp files and the JSON layer's own templates include it.

} // namespace engine
