/*
 * Folds names into one mask; a name whose index is outside 0..15 adds nothing.
 */
#include "engine/physics/LayerMask.h"

#include "engine/scene/Tags.h"

namespace engine {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
	LayerMask mask;
	for(std::string_view name : names)
		mask |= Layer(Layers::NameToLayer(name));
	return mask;
}

} // namespace engine
