/*
 * Creates a uniquely named directory, reads and writes files in it by name, and deletes the whole
 * tree on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace test {

TempFolder::TempFolder()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "squadfall-test-XXXXXX").string();
	// mkdtemp overwrites the six X characters in this buffer, so pattern holds the real folder
	// name only after the call succeeds.
	if(!mkdtemp(pattern.data()))
		throw std::runtime_error("cannot create a temporary folder");
	path = pattern;
}

TempFolder::~TempFolder()
{
	std::error_code ignored;
	std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::string &name, const std::string &bytes) const
{
	std::ofstream(path + "/" + name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string &name) const
{
	std::ifstream file(path + "/" + name, std::ios::binary);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

} // namespace test
