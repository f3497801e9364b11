/*
 * Implements the raw file steps of the store over a sorted map from name to content, so listings
 * come out in name order and reads return copies.
 */
#include "engine/platform/InMemoryFileStore.h"

namespace engine {

std::optional<std::string> InMemoryFileStore::ReadFile(const std::string &name)
{
	const auto it = files.find(name);
	if(it == files.end())
		return std::nullopt;
	return it->second;
}

bool InMemoryFileStore::WriteFile(const std::string &name, std::string_view bytes)
{
	files[name] = std::string(bytes);
	return true;
}

bool InMemoryFileStore::RenameFile(const std::string &from, const std::string &to)
{
	const auto it = files.find(from);
	if(it == files.end())
		return false;
	// Taken out before the erase invalidates it; writing last also keeps the file when both names
	// are equal.
	std::string bytes = std::move(it->second);
	files.erase(it);
	files[to] = std::move(bytes);
	return true;
}

std::vector<std::string> InMemoryFileStore::ListFiles()
{
	std::vector<std::string> names;
	for(const auto &entry : files)
		names.push_back(entry.first);
	return names;
}

} // namespace engine
