#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A read-only folder of shipped data files (the assets folder, or a copy of it being
// checked). Paths are relative, with '/' between folders, and may not leave the folder.
class DataFolder {
public:
	explicit DataFolder(std::string root) : root(std::move(root)) {}

	// The whole file; none when the path is refused or the file cannot be read, with the
	// problem (naming the path) appended to errors.
	std::optional<std::string> ReadText(std::string_view path, std::vector<std::string> &errors) const;
	const std::string &Root() const { return root; }

private:
	std::string root;
};

} // namespace game
