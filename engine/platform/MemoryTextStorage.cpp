/*
 * Keeps named texts in a map and refuses writes to names held in a second set, so a refused write
 * changes neither the text nor the write count.
 */
#include "engine/platform/MemoryTextStorage.h"

namespace engine {

std::optional<std::string> MemoryTextStorage::Read(std::string_view name)
{
	auto it = files.find(name);
	if(it == files.end())
		return std::nullopt;
	return it->second;
}

bool MemoryTextStorage::WriteAtomic(std::string_view name, std::string_view text)
{
	if(failing.find(name) != failing.end())
		return false;
	files.insert_or_assign(std::string(name), std::string(text));
	++writeCount;
	return true;
}

void MemoryTextStorage::FailWrites(std::string_view name, bool fail)
{
	if(fail)
		failing.emplace(name);
	else if(auto it = failing.find(name); it != failing.end())
		failing.erase(it);
}

// Bypasses the failure set and leaves the write count alone, so planted text is not counted as a
// write.
void MemoryTextStorage::Set(std::string_view name, std::string_view text)
{
	files.insert_or_assign(std::string(name), std::string(text));
}

bool MemoryTextStorage::Has(std::string_view name) const
{
	return files.find(name) != files.end();
}

} // namespace engine
