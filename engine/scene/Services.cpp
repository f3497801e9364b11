/*
 * Keeps the reset functions in a function-local static, so Track works even during static
 * initialisation elsewhere.
 */
#include "engine/scene/Services.h"

namespace engine {

namespace {
std::vector<Services::Reset> &Resets()
{
	static std::vector<Services::Reset> resets;
	return resets;
}
} // namespace

void Services::ResetAll()
{
	for(Reset reset : Resets())
		reset();
}

void Services::Track(Reset reset) { Resets().push_back(reset); }

} // namespace engine
