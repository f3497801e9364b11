#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The read-only assets folder (levels, stats sheets, configuration defaults). Its root
// is set once at start-up from the settings; paths are relative to it with '/' between
// folders, and a path that could leave the folder (absolute, "..", backslash) is refused.
class Resources {
public:
	static void SetRoot(std::string root);
	static const std::string &Root();
	// The whole file, or none: a refused path or a missing file is logged once per path.
	static std::optional<std::string> ReadText(std::string_view path);
	static bool IsSafePath(std::string_view path);
};

} // namespace engine
