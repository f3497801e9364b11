#pragma once

#include "engine/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Turns JSON text into a value and back without throwing; text nested deeper than
// JsonText::kMaxDepth is refused before it is parsed. Parse errors name the
// source and the place: "levels/3.json:12:7: syntax error ... unexpected '}'".
class JsonDocument {
public:
	// How deep a value nests (a scalar is 0), counted without recursion.
	static int Depth(const Json &value);
	// On failure error holds the message and nothing is logged.
	static std::optional<Json> Parse(std::string_view text, std::string_view sourcePath, std::string &error);
	// On failure the message is logged as a warning.
	static std::optional<Json> Parse(std::string_view text, std::string_view sourcePath);
	// An asset file read through Resources; a missing or unparsable file is logged as an error.
	static std::optional<Json> ReadAsset(std::string_view path);
	// Compact text (indent < 0) or indented. Text that is not valid UTF-8 is replaced
	// rather than throwing, so any value can be written. A value nested deeper than
	// JsonText::kMaxDepth is not written (logged; the text is empty).
	static std::string Serialise(const Json &value, int indent = -1);
};

} // namespace engine
