#pragma once

#include <string>
#include <vector>

namespace game {

// Loads every data file the game ships (stats sheets, configuration records, remote
// defaults, the pool, sound recipes, analytics settings, UI theme and animations,
// particles) from an assets folder and lists what is wrong, one line per problem naming
// the file and the line or key. The `--check-data` command and CI run it.
class DataCheck {
public:
	static std::vector<std::string> Run(const std::string &assetsRoot);
};

} // namespace game
