/*
 * Gives the compiled-in version text and a development flag, true unless NDEBUG is defined.
 */
#include "engine/platform/PlatformInfo.h"

namespace engine {

std::string PlatformInfo::Version()
{
	return SQUADFALL_VERSION;
}

bool PlatformInfo::IsDevelopment()
{
#ifdef NDEBUG
	return false;
#else
	return true;
#endif
}

} // namespace engine
