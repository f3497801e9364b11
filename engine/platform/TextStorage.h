#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the platform stand-ins keep their small files (the purchase ledger and its
// counter) by name in the save folder. The game adapts its save-folder file store to
// this; tests use MemoryTextStorage. Implementations never throw.
class TextStorage {
public:
	virtual ~TextStorage() = default;

	// The whole file, or none when it does not exist or cannot be read.
	virtual std::optional<std::string> Read(std::string_view name) = 0;
	// Replaces the file so that a reader sees the old or the new text whole, never a mix.
	virtual bool WriteAtomic(std::string_view name, std::string_view text) = 0;
};

} // namespace engine
