#pragma once

#include <string_view>

// Programmer errors (a dead service reached through its accessor, an unknown layer index,
// a world change requested inside a physics step). In debug builds the failure is logged
// and the process aborts, so tests fail loudly; in release builds it is logged once and
// the caller returns safely.
#define ENGINE_ASSERT(cond, text) \
	((cond) ? true : ::engine::AssertFailed(#cond, (text), __FILE__, __LINE__))

namespace engine {

// Logs the failure; aborts when aborting is on (the default in debug builds).
// Returns false so that callers can write `if(!ENGINE_ASSERT(...)) return;`.
bool AssertFailed(const char *condition, std::string_view text, const char *file, int line);
// Tests of release behaviour switch aborting off; returns the previous setting.
bool SetAssertAborts(bool aborts);

} // namespace engine
