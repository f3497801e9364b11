#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Looks at JSON text before any library parses it: how deep it nests, and where a byte
// of it lies. Knows no JSON value type, so any reader can use it whatever library it
// parses with.
class JsonText {
public:
	// No file the game reads nests deeper than a dozen levels; a text nested thousands deep
	// is hostile, and the library's writer and copies recurse once per level.
	static constexpr int kMaxDepth = 128;

	// Scans the text's arrays and objects without parsing it. False, with
	// "source:line:col: nested deeper than 128 levels" in error, when the text nests
	// deeper than maxDepth. Every parse of outside text goes through this first.
	static bool CheckDepth(std::string_view text, std::string_view sourcePath, std::string &error, int maxDepth = kMaxDepth);
	// "line:column" of a byte counted from 1 (one past the offending character).
	static std::string Place(std::string_view text, size_t byte);
};

} // namespace engine
