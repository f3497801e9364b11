#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One event parameter value. The type is kept as the game chose it all the way to
// every sink (an int64 coin count stays an int64).
using AnalyticsValue = std::variant<int32_t, int64_t, float, double, std::string>;

struct AnalyticsParam {
	std::string key;
	AnalyticsValue value;
};

// Event parameters in the order the game gave them.
using AnalyticsParams = std::vector<AnalyticsParam>;

// Shortest text that reads back to the same value (floats as floats).
std::string AnalyticsValueText(const AnalyticsValue &value);

} // namespace engine
