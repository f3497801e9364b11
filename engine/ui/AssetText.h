#pragma once

#include <optional>
#include <string>

namespace engine {

// The whole text of a UI data file (theme, animator states); none, with a warning
// naming the file, when it cannot be read.
std::optional<std::string> ReadAssetText(const std::string &path);

} // namespace engine
