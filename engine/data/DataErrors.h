#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The problems met while reading one document (a save record, an asset file). Each one
// is logged as a single line naming the document and the field, for example
// "levels/3.json: waves[2].delay: expected a number". Lives on the stack for one read;
// readers extend the field path with a Scope as they descend.
class DataErrors {
public:
	explicit DataErrors(std::string sourcePath, LogLevel level = LogLevel::Warning);

	// Logs one problem at the current field path and keeps it.
	void Report(std::string_view message);

	// Extends the field path by a key or an array index until the scope ends.
	class Scope {
	public:
		Scope(DataErrors &errors, std::string_view key);
		Scope(DataErrors &errors, size_t index);
		~Scope();
		Scope(const Scope &) = delete;
		Scope &operator=(const Scope &) = delete;

	private:
		DataErrors &errors;
		size_t previousLength;
	};

	const std::string &SourcePath() const { return sourcePath; }
	const std::string &FieldPath() const { return fieldPath; }
	const std::vector<std::string> &Messages() const { return messages; }
	bool Empty() const { return messages.empty(); }

private:
	std::string sourcePath;
	LogLevel level;
	std::string fieldPath;
	std::vector<std::string> messages;
};

} // namespace engine
