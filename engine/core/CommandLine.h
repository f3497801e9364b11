#pragma once

#include "engine/core/Settings.h"

#include <string>
#include <vector>

namespace engine {

// The result of reading the command line: settings to run with, or a message to print
// and the exit code to leave with (help and version on standard output, errors with
// the usage on standard error and code 2).
struct CommandLineResult {
	Settings settings;
	bool exit = false;
	int exitCode = 0;
	std::string output;   // for standard output
	std::string error;    // for standard error
};

CommandLineResult ParseCommandLine(const std::vector<std::string> &args);
std::string CommandLineUsage();

} // namespace engine
