/*
 * Clones the burn, running state included, into an arena-allocated object with its own shared
 * ownership.
 */
#include "game/squad/FlameDebuff.h"

#include "engine/core/ArenaAllocator.h"

namespace game {

std::shared_ptr<Debuff> FlameDebuff::Clone() const
{
	return std::allocate_shared<FlameDebuff>(engine::ArenaAllocator<FlameDebuff>{}, *this);
}

} // namespace game
