#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs an exception that escaped game code called by the engine (a routine, a delayed
// call, a tween callback) as an error, then asserts (debug builds stop there).
void ReportEscapedException(std::string_view where, std::exception_ptr error) noexcept;

// Calls fn and keeps any exception it throws from going further: it is reported with
// ReportEscapedException. Returns false when fn threw.
template<class Fn>
bool CallGuarded(std::string_view where, Fn &&fn) noexcept
{
	try
	{
		std::forward<Fn>(fn)();
		return true;
	}
	catch(...)
	{
		ReportEscapedException(where, std::current_exception());
		return false;
	}
}

} // namespace engine
