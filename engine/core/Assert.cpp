/*
 * Builds the failure message, then either logs it and aborts or logs it and returns false,
 * depending on a process-wide switch whose starting value follows NDEBUG.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {
#ifdef NDEBUG
bool abortOnFailure = false;
#else
bool abortOnFailure = true;
#endif
} // namespace

bool AssertFailed(const char *condition, std::string_view text, const char *file, int line)
{
	const std::string where = std::string(file) + ":" + std::to_string(line);
	const std::string message = "assertion failed: " + std::string(text) + " (" + condition + ") at " + where;
	if(abortOnFailure)
	{
		Log::Error(message);
		std::abort();
	}
	// Keyed by file and line, so one failing place does not silence another.
	Log::Once(where, LogLevel::Error, message);
	return false;
}

bool SetAssertAborts(bool aborts)
{
	const bool previous = abortOnFailure;
	abortOnFailure = aborts;
	return previous;
}

} // namespace engine
