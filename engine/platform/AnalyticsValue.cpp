/*
 * Turns an event parameter into text by visiting the variant, with an overload for each type it
 * can hold.
 */
#include "engine/platform/AnalyticsValue.h"

#include "engine/core/MathUtil.h"

#include <charconv>

namespace engine {

std::string AnalyticsValueText(const AnalyticsValue &value)
{
	struct Visitor {
		std::string operator()(int32_t v) const { return std::to_string(v); }
		std::string operator()(int64_t v) const { return std::to_string(v); }
		// Widening to double first would print 0.1f as 0.10000000149011612.
		std::string operator()(float v) const { return FormatShortest(v); }
		std::string operator()(double v) const
		{
			char buffer[64];
			// to_chars adds no terminator, so the end pointer gives the length.
			const auto result = std::to_chars(buffer, buffer + sizeof(buffer), v);
			return std::string(buffer, result.ptr);
		}
		std::string operator()(const std::string &v) const { return v; }
	};
	return std::visit(Visitor{}, value);
}

} // namespace engine
