#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

// Runs one hook so that no exception leaves it: an escaping exception is logged with
// the hook's name and the object goes on.
template<class F>
void GuardHook(const char *hook, F &&call)
{
	try
	{
		call();
	}
	catch(const std::exception &e)
	{
		Log::Error(std::string(hook) + " threw: " + e.what());
	}
	catch(...)
	{
		Log::Error(std::string(hook) + " threw a non-standard exception");
	}
}

} // namespace engine
