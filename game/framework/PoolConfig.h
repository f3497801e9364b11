#pragma once

#include "game/framework/PoolingInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Reads the pool configuration file (pool.json): a list of records
// {"kind": NamePrefabPool name, "template": path, "countStartSpawn": n, "name": label}.
// Bad records are reported with the file and the JSON path and left out; the good
// ones are kept, so one typo costs one kind, not the pool.
class PoolConfig {
public:
	// No kind needs more instances made up front; a larger count is a data error that
	// would spend the memory before the first frame.
	static constexpr int kMaxCountStartSpawn = 1000;

	struct Result {
		std::vector<PoolingInfo> pools;
		std::vector<std::string> errors;
		bool readable = false;   // the text was found and parsed as JSON
	};

	static Result Parse(std::string_view text, std::string_view fileName);
	// Reads and parses a file; a missing file is an error of the result, not an exception.
	static Result ReadFile(const std::string &path);
};

} // namespace game
