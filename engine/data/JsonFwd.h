#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The engine's JSON value type, declared only: enough for a header to pass records by
// reference or return them. The .cpp files that build, read or parse JSON include
// engine/data/Json.h, which brings the whole library.
using Json = nlohmann::ordered_json;

} // namespace engine
