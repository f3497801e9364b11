/*
 * Builds one line for each problem from the source, the current field path and the message, then
 * logs and keeps it. Scopes share that path, lengthening it on entry.
 */
#include "engine/data/DataErrors.h"

#include <utility>

namespace engine {

DataErrors::DataErrors(std::string sourcePath, LogLevel level)
	: sourcePath(std::move(sourcePath)), level(level)
{
}

void DataErrors::Report(std::string_view message)
{
	std::string line = sourcePath;
	line += ": ";
	if(!fieldPath.empty())
	{
		line += fieldPath;
		line += ": ";
	}
	line += message;
	Log::Write(level, line);
	messages.push_back(std::move(line));
}

DataErrors::Scope::Scope(DataErrors &errors, std::string_view key)
	: errors(errors), previousLength(errors.fieldPath.size())
{
	// No dot leads the path: "waves", 2 and "delay" give waves[2].delay.
	if(!errors.fieldPath.empty())
		errors.fieldPath += '.';
	errors.fieldPath += key;
}

DataErrors::Scope::Scope(DataErrors &errors, size_t index)
	: errors(errors), previousLength(errors.fieldPath.size())
{
	errors.fieldPath += '[';
	errors.fieldPath += std::to_string(index);
	errors.fieldPath += ']';
}

// Cutting back to the old length needs scopes to end in reverse order of creation.
DataErrors::Scope::~Scope() { errors.fieldPath.resize(previousLength); }

} // namespace engine
