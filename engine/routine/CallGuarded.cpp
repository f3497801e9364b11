#include "engine/routine/CallGuarded.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace engine {

void ReportEscapedException(std::string_view where, std::exception_ptr error) noexcept
{
	try
	{
		std::string what = "unknown exception";
		try
		{
			if(error)
				std::rethrow_exception(error);
		}
		catch(const std::exception &e)
		{
			what = e.what();
		}
		catch(...)
		{
		}
		const std::string message = std::string(where) + " ended by an exception: " + what;
		Log::Error(message);
		ENGINE_ASSERT(false, message);
	}
	catch(...)
	{
		// Building the message ran out of memory; nothing more can be said.
	}
}

} // namespace engine
