#pragma once

#include "engine/data/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Turns JSON text into a value and back without throwing. Parse errors name the
// source and the place: "levels/3.json:12:7: syntax error ... unexpected '}'".
class JsonDocument {
public:
	// No file the game reads nests deeper than a dozen levels; a text nested thousands deep
	// is hostile, and the library's writer and copies recurse once per level.
	static constexpr int kMaxDepth = 128;

	// Scans the text's arrays and objects without parsing it. False, with
	// "source:line:col: nested deeper than 128 levels" in error, when the text nests
	// deeper than maxDepth. Every parse of outside text goes through this first.
	static bool CheckDepth(std::string_view text, std::string_view sourcePath, std::string &error, int maxDepth = kMaxDepth);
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
	// kMaxDepth is not written (logged; the text is empty).
	static std::string Serialise(const Json &value, int indent = -1);
};

} // namespace engine
