#include "engine/platform/RealSeconds.h"

#include <chrono>

namespace engine {

RealSecondsSource SystemRealSeconds()
{
	return [] {
		// The system clock can be set back, so a later reading may be smaller.
		const auto since = std::chrono::system_clock::now().time_since_epoch();
		return std::chrono::duration<double>(since).count();
	};
}

RealSecondsSource SteadyRealSeconds()
{
	return [] {
		const auto since = std::chrono::steady_clock::now().time_since_epoch();
		return std::chrono::duration<double>(since).count();
	};
}

} // namespace engine
