#pragma once

#include "engine/platform/TextStorage.h"

#include <map>
#include <set>
#include <string>

namespace engine {

// A TextStorage held in memory, for tests and headless runs without a save folder.
// A test keeps it alive across two service instances to play a restart, and can make
// writes of chosen names fail.
class MemoryTextStorage : public TextStorage {
public:
	std::optional<std::string> Read(std::string_view name) override;
	bool WriteAtomic(std::string_view name, std::string_view text) override;

	// Writes of this name fail (and leave the old text) until allowed again.
	void FailWrites(std::string_view name, bool fail = true);
	void Set(std::string_view name, std::string_view text);
	bool Has(std::string_view name) const;
	int WriteCount() const { return writeCount; }

private:
	std::map<std::string, std::string, std::less<>> files;
	std::set<std::string, std::less<>> failing;
	int writeCount = 0;
};

} // namespace engine
